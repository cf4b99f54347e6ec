// Any bytes as the update server's manifest, for this build's version and platform:
// an answer (no update, a release, or an error) without a crash, and a release only
// when it is strictly newer, for one of this platform's keys, with a bounded error
// text otherwise.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "update/manifest.hpp"

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

const harthwick::update::PlatformKeys kKeys{"linux-x86_64-zip", "linux-x86_64"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace harthwick::update;
  static const Version running = *parseVersion("0.1.5");
  const std::string_view body(reinterpret_cast<const char*>(data), size);
  const CheckResult result = evaluateManifest(body, running, kKeys);
  if (const auto* release = std::get_if<Release>(&result)) {
    const auto version = parseVersion(release->version);
    require(version && comparePrecedence(*version, running) == std::strong_ordering::greater);
    require(release->platformKey == kKeys.withInstaller || release->platformKey == kKeys.plain);
    require(!release->date || isRfc3339(*release->date));
    require(trustedComment(*release) == "harthwick " + release->version + " " + release->platformKey);
    require(release->raw.is_object());
    release->raw.dump();  // what the page is sent
  } else if (const auto* error = std::get_if<std::string>(&result)) {
    require(!error->empty() && error->size() < 512);  // a console line, not the server's whole answer
  }
  return 0;
}
