// From a request URL to the response served from the bundle. Pure: the same URL
// and bundle always give the same response, whatever the request method.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "bundle/bundle.hpp"

namespace harthwick::serve {

// The private origin the web view loads the pages from.
inline constexpr std::string_view kAppOrigin = "harthwick://localhost";

struct Response {
  int status = 200;
  std::string contentType;
  std::vector<std::uint8_t> body;
};

// `origin` is the prefix removed from `url` (no trailing "/"); a URL on any
// other origin is served as the empty path, that is the home page.
Response serveRequest(const bundle::Bundle& bundle, std::string_view origin, std::string_view url);

// The steps of the resolution, exposed for tests.
std::string requestPath(std::string_view origin, std::string_view url);
std::string bundleKey(std::string_view requestPath);
std::string percentDecode(std::string_view text);  // invalid UTF-8 becomes U+FFFD

}  // namespace harthwick::serve
