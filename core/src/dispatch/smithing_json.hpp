// JSON conversion for the smithing operations.
#pragma once

#include "args.hpp"
#include "harthwick/smithing/blast_furnace.hpp"
#include "harthwick/smithing/foundry_model.hpp"
#include "harthwick/smithing/foundry_planner.hpp"
#include "harthwick/smithing/settings.hpp"

namespace harthwick::dispatch {

json smithingDataJson();
json blastFurnaceJson(const smithing::SmithingSettings& settings);

// `unlocks` (known unlock ids) and `includeTierC` (default false), strictly checked.
smithing::UnlockState readUnlockState(const Args& args);
const smithing::Alloy& readAlloy(const Args& args, std::string_view key);
json alloySupplyJson(const smithing::AlloySupply& supply);

json strategyBandsJson(const smithing::SmithingSettings& settings);
json foundryPlanJson(const smithing::SmithingSettings& settings);
json allocationJson(const std::optional<smithing::Allocation>& allocation);

json alloyJson(const smithing::Alloy& alloy);
json barJson(const smithing::BlastFurnaceBar& bar);

}  // namespace harthwick::dispatch
