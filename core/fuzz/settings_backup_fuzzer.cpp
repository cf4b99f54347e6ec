// Any file chosen as a settings backup must be read or refused, never crash; what
// it restores, written to a backup and read again, restores the same. The input
// is tried twice: as the file, and (so the fuzzer reaches every load rule) as the
// stored text of the key its first byte picks in an otherwise good file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "dispatch/settings_share.hpp"

namespace {

using harthwick::dispatch::json;
namespace share = harthwick::dispatch::settings_share;

void require(bool condition) {
  if (!condition) std::abort();
}

void check(const std::string& text) {
  const json read = share::readBackup({{"text", text}});
  if (!read.at("ok").get<bool>()) {
    require(!read.at("reason").get<std::string>().empty());
    return;
  }
  const json& store = read.at("store");
  std::size_t counted = 0;
  for (const auto& section : read.at("sections")) counted += section.at("count").get<std::size_t>();
  require(counted == store.size() && read.at("valueCount") == store.size());

  const json written = share::writeBackup({{"stored", store}, {"date", "2026-01-01"}});
  const json again = share::readBackup({{"text", written.at("text")}});
  require(again.at("ok").get<bool>() && again.at("store") == store && again.at("skipped").empty());
}

std::vector<std::string> storedKeys() {
  std::vector<std::string> keys;
  for (const auto& section : share::sections())
    for (const auto& row : section.rows) keys.emplace_back(row.storageKey);
  keys.emplace_back(share::THEME_KEY);
  return keys;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  check(input);
  if (size > 0) {
    static const std::vector<std::string> keys = storedKeys();
    // A stored text that is not valid UTF-8 cannot be in a JSON file; it stands for one that is.
    const std::string value = json(input.substr(1)).dump(-1, ' ', false, json::error_handler_t::replace);
    check(R"({"app":"com.harthwick.app","format":1,"values":{")" + keys[data[0] % keys.size()] + "\":" + value + "}}");
  }
  return 0;
}
