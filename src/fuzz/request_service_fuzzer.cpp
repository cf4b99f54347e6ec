// Any URL, on the app origin or not, gets a well-formed answer from the bundle.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "bundle/bundles.hpp"
#include "serve/request_service.hpp"

using namespace harthwick;

namespace {

void check(bool condition) {
  if (!condition) std::abort();
}

// Decoding changes nothing in text without escapes exactly when it is valid UTF-8.
bool validUtf8(std::string s) {
  std::replace(s.begin(), s.end(), '%', 'x');
  return serve::percentDecode(s) == s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  for (const std::string& url : {std::string(serve::kAppOrigin) + input, input}) {
    const std::string path = serve::requestPath(serve::kAppOrigin, url);
    check(validUtf8(path));

    const std::string key = serve::bundleKey(path);
    check(key.front() == '/');
    check(key == "/" || key.back() != '/');
    check(key.find("//") == std::string::npos && key.find("/./") == std::string::npos);

    // The fixture bundle has a home page, so every request is answered with a file.
    const serve::Response response = serve::serveRequest(bundle::fixtureBundle(), serve::kAppOrigin, url);
    check(response.status == 200);
    check(!response.contentType.empty());
    check(!response.body.empty());
  }
  return 0;
}
