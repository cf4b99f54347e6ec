// The update flow's two network steps: is there a newer release, and fetch its
// payload, accepted only once its signature verifies.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "update/manifest.hpp"

namespace harthwick::update {

// The largest payload held in memory; a bigger download is refused.
inline constexpr std::size_t kMaxPayloadBytes = 512u * 1024 * 1024;
// A manifest is a few hundred bytes.
inline constexpr std::size_t kMaxManifestBytes = 1024 * 1024;

struct UpdaterConfig {
  std::string endpoint;        // the manifest's HTTPS address
  std::string publicKey;       // Base64 of the minisign public-key file
  std::string caFile;          // extra certificate authority for test builds; empty otherwise
  std::string currentVersion;  // the running program's version
  PlatformKeys platform;
  std::size_t maxPayloadBytes = kMaxPayloadBytes;
  // How long a silent server is waited for; only tests shorten these.
  std::chrono::seconds connectTimeout{30};
  std::chrono::seconds stallTime{60};
  // A server that keeps sending, just fast enough, is still cut off: the manifest must
  // arrive within `manifestTime`; the payload within its announced length (the size
  // bound when it announces none) at `floorBytesPerSecond`, plus `downloadGrace`.
  std::chrono::seconds manifestTime{60};
  std::uint64_t floorBytesPerSecond = 64 * 1024;
  std::chrono::seconds downloadGrace{60};
};

// The time a payload of `length` bytes (the size bound when unannounced) may take.
std::chrono::seconds downloadTimeAllowed(const UpdaterConfig& config, std::optional<std::uint64_t> length);

// "harthwick-updater/<version>": the updater and the version that asks.
std::string userAgent(const std::string& version);

CheckResult checkForUpdate(const UpdaterConfig& config);

struct DownloadEvents {
  std::function<void(std::optional<std::uint64_t> contentLength)> started;
  std::function<void(std::size_t chunkLength)> progress;
  std::function<void()> finished;
};

using DownloadResult = std::variant<std::vector<std::uint8_t>, std::string>;  // the verified bytes, or the error

// The payload is accepted only when its signature verifies with the configured key and
// its trusted comment names this release (trustedComment(release)).
DownloadResult downloadUpdate(const UpdaterConfig& config, const Release& release, const DownloadEvents& events);

}  // namespace harthwick::update
