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
  std::function<void(std::optional<std::uint64_t> contentLength)> onStarted;
  std::function<void(std::size_t chunkLength)> onChunk;
};

struct HttpResponse {
  long status = 0;
  std::vector<std::uint8_t> body;
  std::string error;  // transport failure; empty when a response arrived
};

HttpResponse httpGet(const HttpRequest& request);

}  // namespace harthwick::update
