// How the Herblore rows whose values are not plain members reach the struct.
#include "herblore_settings.hpp"

namespace harthwick::dispatch::herblore_rows {

void storeEnabledPotions(H& settings, const json& revived, const settings::Rule&) {
  settings.allocation.enabledPotionIds = herblore::PotionIdSet::of(revived.get<std::vector<std::string>>());
}

void storeOverrides(H& settings, const json& revived, const settings::Rule&) {
  // Cleared first, so pins already in the struct don't mix with the stored ones. Indexing each pin
  // by 0 and 1 relies on the pairList rule having dropped entries of another shape.
  settings.allocation.overrides = {};
  for (const auto& pin : revived)
    settings.allocation.overrides.set(pin[0].get<std::string>(), pin[1].get<std::string>());
}

void storeHerbPatches(H& settings, const json& revived, const settings::Rule&) {
  settings.farming.herbPatches = {};
  for (const auto& id : revived) {
    // An id that names no known patch is skipped.
    if (const auto patch = herblore::herbPatchFromId(id.get<std::string>())) settings.farming.herbPatches.add(*patch);
  }
}

}  // namespace harthwick::dispatch::herblore_rows
