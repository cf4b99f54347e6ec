// The update manifest the update server publishes, and what it means for the
// running program: no newer release, a release to download, or an error.
#pragma once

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
  nlohmann::json raw;               // the whole manifest
};

// Platform keys tried in order: with the installer kind first, then without.
struct PlatformKeys {
  std::string withInstaller;  // "windows-x86_64-nsis"
  std::string plain;          // "windows-x86_64"
};

struct NoUpdate {};
using CheckResult = std::variant<NoUpdate, Release, std::string>;  // std::string: the error

// The release the manifest offers when its version is strictly newer than `current`.
CheckResult evaluateManifest(std::string_view body, const Version& current, const PlatformKeys& keys);

// Whether `text` is an RFC 3339 date-time ("2026-12-15T21:00:00Z", offsets and fractions allowed).
bool isRfc3339(std::string_view text);

}  // namespace harthwick::update
