// Any bytes as the update server's manifest, for this build's version and platform:
// an answer (no update, a release, or an error) without a crash, and a release only
// when it is strictly newer, for one of this platform's keys, with a bounded error
// text otherwise that the page receives whole.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "update/manifest.hpp"

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

// Well-formed UTF-8 (no overlong forms, surrogates or code points past U+10FFFF) without
// NUL: what the page's reply carries whole.
bool pageSafe(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead == 0) return false;
    if (lead < 0x80) {
      ++i;
      continue;
    }
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || i + length > text.size()) return false;
    std::uint32_t point = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      point = (point << 6) | (next & 0x3F);
    }
    static constexpr std::uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (point < kSmallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return false;
    i += length;
  }
  return true;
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
    require(pageSafe(*error));
  }
  return 0;
}
