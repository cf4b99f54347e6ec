// The update manifest the update server publishes, and what it means for the
// running program: no newer release, a release to download, or an error.
#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "update/semver.hpp"

namespace harthwick::update {

struct Release {
  std::string version;  // as the manifest writes it
  std::string notes;
  std::optional<std::string> date;  // RFC 3339, as written
  std::string url;                  // the installer for this platform
  std::string signature;            // Base64 of its minisign signature file
  std::string platformKey;          // the key whose entry was taken (the plain key for a top-level url)
  nlohmann::json raw;               // the whole manifest
};

// Platform keys tried in order: with the installer kind first, then without.
struct PlatformKeys {
  std::string withInstaller;  // "windows-x86_64-nsis"
  std::string plain;          // "windows-x86_64"
};

struct NoUpdate {};
using CheckResult = std::variant<NoUpdate, Release, std::string>;  // std::string: the error

// A real manifest is three levels deep; anything nested deeper is refused while it is
// read, before any copy or walk of it could run out of stack.
inline constexpr int kMaxManifestDepth = 16;
// Versions and dates far longer than any real one are refused unread.
inline constexpr std::size_t kMaxVersionLength = 256;
inline constexpr std::size_t kMaxDateLength = 64;

// The release the manifest offers when its version is strictly newer than `current`.
CheckResult evaluateManifest(std::string_view body, const Version& current, const PlatformKeys& keys);

// Whether `text` is an RFC 3339 date-time ("2026-12-15T21:00:00Z", offsets and fractions allowed).
bool isRfc3339(std::string_view text);

// The text a release's signature must carry as its trusted comment, binding the signed
// payload to the version and platform the manifest offers it for.
std::string trustedComment(const Release& release);

}  // namespace harthwick::update
