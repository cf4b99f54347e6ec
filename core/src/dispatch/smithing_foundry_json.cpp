// Reading Giants' Foundry arguments and writing the model's records as JSON.
#include "smithing_json.hpp"

namespace harthwick::dispatch {

using namespace harthwick::smithing;

namespace {
// Joins the ids for an error message. The separator is added only once the text holds something,
// so ids x, y and z give "x, y, z" and an empty table gives an empty string.
template <typename Table, typename IdOf>
std::string idList(const Table& table, IdOf idOf) {
  std::string text;
  for (const auto& entry : table) text += (text.empty() ? "" : ", ") + std::string(idOf(entry));
  return text;
}
}  // namespace

// Without "unlocks" the set starts empty, and without "includeTierC" the flag is false. The first
// unknown id throws, so a state is never returned with some of its ids silently dropped.
UnlockState readUnlockState(const Args& args) {
  UnlockState state;
  for (const std::string& id : args.strings("unlocks", {})) {
    const auto unlock = unlockById(id);
    if (!unlock) {
      throw ArgumentError("field \"" + args.fieldName("unlocks") + "\" holds an unknown unlock \"" + id +
                          "\" (expected any of: " + idList(UNLOCKS, [](const UnlockInfo& u) { return u.id; }) + ")");
    }
    // The result has to be assigned back, as the new set is taken from the return value of with.
    state.unlocks = state.unlocks.with(*unlock);
  }
  state.includeTierC = args.boolean("includeTierC", false);
  return state;
}

// Returns a reference to the entry the lookup found, not a copy. An unknown id throws and lists
// the valid ones, so callers need no null check.
const Alloy& readAlloy(const Args& args, std::string_view key) {
  const std::string id = args.string(key);
  const Alloy* alloy = alloyById(id);
  if (!alloy) {
    throw ArgumentError("field \"" + args.fieldName(key) + "\" names no alloy: \"" + id +
                        "\" (expected one of: " + idList(ALLOYS, [](const Alloy& a) { return a.id; }) + ")");
  }
  return *alloy;
}

// The hint key is left out altogether when there is no hint, unlike the optional bar figures,
// which are written as null.
json alloySupplyJson(const AlloySupply& supply) {
  json out = {{"supplyOk", supply.supplyOk}};
  if (supply.missingUnlockHint) out["missingUnlockHint"] = *supply.missingUnlockHint;
  return out;
}

}  // namespace harthwick::dispatch
