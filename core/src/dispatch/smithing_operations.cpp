#include "registry.hpp"
#include "smithing_json.hpp"

namespace harthwick::dispatch {

void addSmithingOperations(Registry& registry) {
  registry.add({"smithing.data", "the Blast Furnace and Giants' Foundry tables and constants: {}",
                [](const json& a) -> json {
                  Args(a, {});
                  return smithingDataJson();
                }});
  registry.add({"smithing.settings",
                "a Smithing settings record after the load rules (bad values become defaults): {currentLevel, ...}",
                [](const json& a) -> json { return smithingSettingsJson(readSmithingSettings(a)); }});
  registry.add({"smithing.blastFurnace",
                "Blast Furnace rows (rates, plan to target, eligibility, card figures) for Smithing settings",
                [](const json& a) -> json { return blastFurnaceJson(readSmithingSettings(a)); }});
  registry.add({"smithing.alloySupply",
                "whether an alloy can be sourced, with the unlock that would fix it: {alloy, unlocks, includeTierC}",
                [](const json& a) -> json {
                  const Args args(a, {"alloy", "unlocks", "includeTierC"});
                  const smithing::UnlockState state = readUnlockState(args);
                  const smithing::Alloy& alloy = readAlloy(args, "alloy");
                  json out = alloySupplyJson(smithing::alloySupply(alloy, state));
                  out["materialGpPerSword"] = smithing::materialGpPerSword(alloy, state);
                  return out;
                }});
}

}  // namespace harthwick::dispatch
