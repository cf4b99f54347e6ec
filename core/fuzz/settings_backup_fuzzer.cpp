// Any file chosen as a settings backup must be read or refused, never crash; what
// it restores, written to a backup and read again, restores the same.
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const json read = share::readBackup({{"text", text}});
  if (!read.at("ok").get<bool>()) {
    require(!read.at("reason").get<std::string>().empty());
    return 0;
  }
  const json& store = read.at("store");
  std::size_t counted = 0;
  for (const auto& section : read.at("sections")) counted += section.at("count").get<std::size_t>();
  require(counted == store.size() && read.at("valueCount") == store.size());

  const json written = share::writeBackup({{"stored", store}, {"date", "2026-01-01"}});
  const json again = share::readBackup({{"text", written.at("text")}});
  require(again.at("ok").get<bool>() && again.at("store") == store && again.at("skipped").empty());
  return 0;
}
