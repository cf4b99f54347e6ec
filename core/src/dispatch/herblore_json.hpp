// Herblore records to JSON and the Herblore operations' own arguments; shared
// by every operation that speaks about herbs, potions or Mixology.
#pragma once

#include <string_view>
#include <vector>

#include "args.hpp"
#include "harthwick/herblore/compute.hpp"

namespace harthwick::dispatch::herblore_json {

namespace hb = harthwick::herblore;

// An integral value within the exactly representable range as a JSON integer, else a float.
json number(double value);

json toJson(const hb::Herb& herb);
json toJson(const hb::Potion& potion);
json toJson(const hb::RewardRecipe& recipe);
json toJson(const hb::PasteAmounts& paste);
json toJson(const hb::ParseResult& parse);
json toJson(const hb::AggregateResult& aggregate);
json toJson(const std::vector<hb::HerbUnits>& herbUnits);  // [{herbId, units}]
json toJson(const hb::AllocationResult& allocation);
json toJson(const std::vector<hb::Portion>& portions);
json toJson(const std::vector<hb::UnusedUnf>& unused);
json toJson(const std::vector<hb::SupplyUse>& supplies);
json toJson(const std::vector<hb::UnmadeUnf>& unmade);
json toJson(const std::vector<hb::JointShortfall>& joints);
json toJson(const hb::PotionXpResult& potions);
json toJson(const hb::MixologyResult& mixology);
json toJson(const hb::BankResult& bank);
json dataJson();  // every Herblore table

// Readers of the operations' own arguments (the settings are read through the rows).
const hb::Herb& readHerb(const Args& args, std::string_view key);
// [{herbId, units}], each herb at most once.
std::vector<hb::HerbUnits> readHerbUnits(const Args& args, std::string_view key);
hb::PasteAmounts readPaste(const Args& args, std::string_view key);

}  // namespace harthwick::dispatch::herblore_json
