// Any text pasted as a shared link must decode or be refused, never crash, and
// what a link decodes to must encode to a link that decodes to it again.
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string link(reinterpret_cast<const char*>(data), size);
  const json decoded = share::decodeLink({{"link", link}});
  if (!decoded.at("ok").get<bool>()) {
    require(!decoded.at("reason").get<std::string>().empty());
    return 0;
  }
  require(size <= share::LINK_MAX_CHARS);
  // Decoding applies the load rules, so one more round changes nothing (a set of any
  // text may come back in its default order once, hence the second round).
  const json once = reencoded(decoded);
  require(once.at("ok").get<bool>() && once.at("section") == decoded.at("section"));
  const json twice = reencoded(once);
  require(twice == once);
  require(!once.at("settings").contains("bankText"));
  return 0;
}
