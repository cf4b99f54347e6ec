// Any text pasted as a shared link must decode or be refused, never crash, and
// what a link decodes to must encode to a link that decodes to it again.
// The input is tried twice: as the link itself, and (so the fuzzer reaches the
// settings without having to find Base64URL) as the JSON data of a link to the
// section its first byte picks.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "dispatch/settings_share.hpp"

namespace {

using harthwick::dispatch::json;
namespace share = harthwick::dispatch::settings_share;

void require(bool condition) {
  if (!condition) std::abort();
}

json reencoded(const json& decoded) {
  const json fragment = share::encodeLink({{"section", decoded.at("section")}, {"settings", decoded.at("settings")}});
  return share::decodeLink({{"link", fragment.at("fragment")}});
}

void check(const std::string& link) {
  const json decoded = share::decodeLink({{"link", link}});
  if (!decoded.at("ok").get<bool>()) {
    require(!decoded.at("reason").get<std::string>().empty());
    return;
  }
  require(link.size() <= share::LINK_MAX_CHARS);
  // Decoding applies the load rules, so one more round changes nothing (a set of any
  // text may come back in its default order once, hence the second round).
  const json once = reencoded(decoded);
  require(once.at("ok").get<bool>() && once.at("section") == decoded.at("section"));
  const json twice = reencoded(once);
  require(twice == once);
  require(!once.at("settings").contains("bankText"));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  check(input);
  if (size > 0) {
    const auto& sections = share::sections();
    const auto& section = sections[data[0] % sections.size()];
    check("#s=1." + std::string(section.name) + "." + share::base64UrlEncode(input.substr(1)));
  }
  return 0;
}
