// HTTPS GET on libcurl for the updater: the whole body in memory, bounded, with
// progress reported as it arrives.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace harthwick::update {

struct HttpRequest {
  std::string url;
  std::string accept;
  std::string userAgent;
  std::string caFile;    // extra certificate authority (test builds); empty: the system's store only
  std::size_t maxBytes;  // a larger body is refused
  // A server that does not connect in `connectTimeout`, or sends fewer than
  // `lowSpeedBytes` a second for `stallTime`, ends the request with an error.
  std::chrono::seconds connectTimeout{30};
  std::chrono::seconds stallTime{60};
  long lowSpeedBytes = 16;
  // The whole request, redirects included, must end within the time this gives for the
  // body length the response announces (nothing when it announces none). Empty: no limit.
  std::function<std::chrono::seconds(std::optional<std::uint64_t> contentLength)> timeAllowed;
  std::function<void(std::optional<std::uint64_t> contentLength)> onStarted;
  std::function<void(std::size_t chunkLength)> onChunk;
};

struct HttpResponse {
  long status = 0;
  std::vector<std::uint8_t> body;
  std::string error;  // transport failure; empty when a response arrived
  // Set when the request ran past timeAllowed: the time it had, and the length that was announced.
  std::optional<std::chrono::seconds> overTime;
  std::optional<std::uint64_t> announced;
};

HttpResponse httpGet(const HttpRequest& request);

}  // namespace harthwick::update
