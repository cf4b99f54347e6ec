// How the Smithing rows whose values are not plain members reach the struct.
#include "smithing_settings.hpp"

namespace harthwick::dispatch::smithing_rows {

using namespace harthwick::smithing;

// The set is emptied first, so ids absent from `revived` end up out of it. The ids have to be
// known to unlockById beforehand, because its result is dereferenced at once.
void storeUnlocks(S& settings, const json& revived, const settings::Rule&) {
  settings.unlocks = {};
  for (const auto& id : revived) settings.unlocks = settings.unlocks.with(*unlockById(id.get<std::string>()));
}

void storeOwnedBars(S& settings, const json& revived, const settings::Rule&) {
  settings.ownedBars = {};
  for (Metal metal : METALS) {
    const auto found = revived.find(metalId(metal));
    // A metal missing from the object keeps the reset value, and keys outside METALS are not
    // looked at.
    if (found != revived.end()) settings.ownedBars[metalIndex(metal)] = found->get<int>();
  }
}

void storeSelections(S& settings, const json& revived, const settings::Rule&) {
  settings.selections = {};
  for (std::size_t band = 0; band < BAND_KEYS.size(); ++band) {
    const auto found = revived.find(BAND_KEYS[band]);
    if (found != revived.end()) settings.selections[band] = alloyById(found->get<std::string>());
  }
}

void storeBar(S& settings, const json& revived, const settings::Rule&) {
  // Null has to be tested first, because get<std::string>() throws on a JSON null.
  settings.blastFurnaceBar = revived.is_null() ? nullptr : blastFurnaceBarById(revived.get<std::string>());
}

}  // namespace harthwick::dispatch::smithing_rows
