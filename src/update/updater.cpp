#include "update/updater.hpp"

#include "harthwick/version.hpp"
#include "update/http_client.hpp"
#include "update/minisign.hpp"

namespace harthwick::update {

std::string userAgent() { return "harthwick-updater/" + std::string(kVersion); }

CheckResult checkForUpdate(const UpdaterConfig& config) {
  const auto current = parseVersion(config.currentVersion);
  if (!current) return "the running version is not a semantic version: " + config.currentVersion;
  const HttpResponse response = httpGet({.url = config.endpoint,
                                         .accept = "application/json",
                                         .userAgent = userAgent(),
                                         .caFile = config.caFile,
                                         .maxBytes = kMaxManifestBytes,
                                         .onStarted = nullptr,
                                         .onChunk = nullptr});
  if (!response.error.empty()) return "update check failed: " + response.error;
  if (response.status == 204) return NoUpdate{};
  if (response.status < 200 || response.status > 299) {
    return "update endpoint did not respond with a successful status code";
  }
  const std::string body(response.body.begin(), response.body.end());
  return evaluateManifest(body, *current, config.platform);
}

DownloadResult downloadUpdate(const UpdaterConfig& config, const Release& release, const DownloadEvents& events) {
  const auto key = parsePublicKey(config.publicKey);
  if (const auto* error = std::get_if<std::string>(&key)) return "the configured public key is unusable: " + *error;
  HttpResponse response = httpGet({.url = release.url,
                                   .accept = "application/octet-stream",
                                   .userAgent = userAgent(),
                                   .caFile = config.caFile,
                                   .maxBytes = config.maxPayloadBytes,
                                   .onStarted = events.started,
                                   .onChunk = events.progress});
  if (!response.error.empty()) return "download failed: " + response.error;
  if (response.status < 200 || response.status > 299) {
    return "Download request failed with status: " + std::to_string(response.status);
  }
  if (events.finished) events.finished();
  // Unverified bytes never leave this function.
  if (std::string error = verifySignature(response.body, release.signature, std::get<PublicKey>(key)); !error.empty()) {
    return error;
  }
  return std::move(response.body);
}

}  // namespace harthwick::update
