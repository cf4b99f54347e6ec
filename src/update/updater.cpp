/*
 * Asks the endpoint for a manifest and downloads the payload of a release, both through httpGet
 * with limits on size, silence and total time. checkForUpdate hands the manifest body to
 * evaluateManifest together with the parsed running version; downloadUpdate takes a Release and
 * returns its bytes only after verifySignature accepts them. Failures come back as message strings
 * in the result, and the two functions share no state beyond the configuration passed in.
 */
#include "update/updater.hpp"

#include <algorithm>

#include "update/http_client.hpp"
#include "update/minisign.hpp"

namespace harthwick::update {

std::string userAgent(const std::string& version) { return "harthwick-updater/" + version; }

std::chrono::seconds downloadTimeAllowed(const UpdaterConfig& config, std::optional<std::uint64_t> length) {
  // An announced length above the bound counts as the bound, so a server cannot gain time by
  // announcing more. The rate is raised to at least 1 to keep the division below from dividing by
  // zero.
  const std::uint64_t bytes = std::min<std::uint64_t>(length.value_or(config.maxPayloadBytes), config.maxPayloadBytes);
  const std::uint64_t rate = std::max<std::uint64_t>(config.floorBytesPerSecond, 1);
  // The division rounds up: 100000 bytes at the default 65536 per second take 2 s, and with the 60
  // s grace 62 s are allowed. The full default bound of 512 MiB gives 8192 + 60 = 8252 s.
  return std::chrono::seconds((bytes + rate - 1) / rate) + config.downloadGrace;
}

CheckResult checkForUpdate(const UpdaterConfig& config) {
  const auto current = parseVersion(config.currentVersion);
  if (!current) return "the running version is not a semantic version: " + config.currentVersion;
  const HttpResponse response = httpGet({.url = config.endpoint,
                                         .accept = "application/json",
                                         .userAgent = userAgent(config.currentVersion),
                                         .caFile = config.caFile,
                                         .maxBytes = kMaxManifestBytes,
                                         .connectTimeout = config.connectTimeout,
                                         .stallTime = config.stallTime,
                                         .timeAllowed = [&config](auto) { return config.manifestTime; },
                                         .onStarted = nullptr,
                                         .onChunk = nullptr});
  // Tested before the general error, so that running out of time gets its own message with the
  // limit that applied.
  if (response.overTime) {
    return "update check failed: the manifest did not arrive within the " + std::to_string(response.overTime->count()) +
           " s allowed";
  }
  if (!response.error.empty()) return "update check failed: " + response.error;
  // 204 also lies within the 2xx range accepted below, so it must be caught first; it carries no
  // body that could be read as a manifest.
  if (response.status == 204) return NoUpdate{};
  if (response.status < 200 || response.status > 299) {
    return "update endpoint did not respond with a successful status code";
  }
  const std::string body(response.body.begin(), response.body.end());
  return evaluateManifest(body, *current, config.platform);
}

DownloadResult downloadUpdate(const UpdaterConfig& config, const Release& release, const DownloadEvents& events) {
  // The key is parsed before the request, so an unusable one is reported without downloading
  // anything.
  const auto key = parsePublicKey(config.publicKey);
  if (const auto* error = std::get_if<std::string>(&key)) return "the configured public key is unusable: " + *error;
  HttpResponse response =
      httpGet({.url = release.url,
               .accept = "application/octet-stream",
               .userAgent = userAgent(config.currentVersion),
               .caFile = config.caFile,
               .maxBytes = config.maxPayloadBytes,
               .connectTimeout = config.connectTimeout,
               .stallTime = config.stallTime,
               .timeAllowed = [&config](auto length) { return downloadTimeAllowed(config, length); },
               .onStarted = events.started,
               .onChunk = events.progress});
  if (response.overTime) {
    const std::string allowed = "within the " + std::to_string(response.overTime->count()) + " s allowed";
    // The limit came from the announced length if there was one and from the size bound otherwise,
    // so the message names the figure that was used.
    if (response.announced) {
      return "download failed: the " + std::to_string(*response.announced) + " bytes announced did not arrive " +
             allowed;
    }
    return "download failed: a body of no announced length did not end " + allowed + " for the " +
           std::to_string(config.maxPayloadBytes) + "-byte bound";
  }
  if (!response.error.empty()) return "download failed: " + response.error;
  if (response.status < 200 || response.status > 299) {
    return "Download request failed with status: " + std::to_string(response.status);
  }
  // Signals the end of the transfer, not acceptance: the signature is checked afterwards and the
  // result can still be an error. The callback may be left unset, hence the test.
  if (events.finished) events.finished();
  // Unverified bytes never leave this function.
  if (std::string error =
          verifySignature(response.body, release.signature, std::get<PublicKey>(key), trustedComment(release));
      !error.empty()) {
    return error;
  }
  // The body is moved into the result, which spares a second copy of a payload that may be
  // hundreds of megabytes.
  return std::move(response.body);
}

}  // namespace harthwick::update
