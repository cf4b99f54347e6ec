// JSON conversion for the smithing operations.
#pragma once

#include "args.hpp"
#include "harthwick/smithing/blast_furnace.hpp"
#include "harthwick/smithing/settings.hpp"

namespace harthwick::dispatch {

// A Smithing settings record under its persisted field names. Each field passes
// its load rule (a value that does not fit gives the field's default); absent
// fields take the defaults; a field name that is not a setting is an error.
smithing::SmithingSettings readSmithingSettings(const json& arguments);
json smithingSettingsJson(const smithing::SmithingSettings& settings);

json smithingDataJson();
json blastFurnaceJson(const smithing::SmithingSettings& settings);

json alloyJson(const smithing::Alloy& alloy);
json barJson(const smithing::BlastFurnaceBar& bar);

}  // namespace harthwick::dispatch
