// The smithing tables as JSON, under their table names.
#include "harthwick/smithing/foundry_shops.hpp"
#include "smithing_json.hpp"
#include "smithing_settings.hpp"

namespace harthwick::dispatch {

using namespace harthwick::smithing;

namespace {

// Writes an empty optional as null, so the key stays present and a reader can tell "no value" from
// a misspelt name.
template <typename T>
json optionalJson(const std::optional<T>& value) {
  return value ? json(*value) : json(nullptr);
}

// Walks the UNLOCKS table and asks the set about each entry, so the ids come out in table order
// whatever order they were added in. An empty set gives an empty array, not null.
json unlockIdsJson(UnlockSet set) {
  json ids = json::array();
  for (const auto& info : UNLOCKS)
    if (set.has(info.unlock)) ids.push_back(info.id);
  return ids;
}

// The tier is a single character and is wrapped in a one-character string, because a bare char
// would be written to JSON as a number: 'A' would become 65.
json shopJson(const FoundryShop& shop) {
  return {{"id", shop.id},
          {"name", shop.name},
          {"location", shop.location},
          {"requirements", unlockIdsJson(shop.requirements)},
          {"bankAccess",
           {{"tier", std::string(1, shop.bankAccess.tier)},
            {"nearestBank", shop.bankAccess.nearestBank},
            {"teleportNote", shop.bankAccess.teleportNote}}}};
}

// The metal goes out as its id, the same text that "metals" and the keys of "depositLevel" use, so
// a reader can join the tables on it.
json itemJson(const FoundryItem& item) {
  return {{"id", item.id},
          {"name", item.name},
          {"metal", metalId(item.metal)},
          {"foundryBars", item.foundryBars},
          {"smithingBars", item.smithingBars},
          {"shopId", item.shopId},
          {"stock", item.stock},
          {"restockSeconds", item.restockSeconds},
          {"basePrice", item.basePrice}};
}

}  // namespace

// Used both for the static tables and for each Blast Furnace row, so a change to these keys shows
// in both answers. The coal bag and gauntlets figures are optional per bar and become null where
// the bar has none.
json barJson(const BlastFurnaceBar& bar) {
  json ores = json::array();
  for (const Ore& ore : bar.ores)
    ores.push_back({{"oreId", ore.oreId}, {"name", ore.name}, {"perBar", ore.perBar}, {"price", ore.price}});
  return {{"id", bar.id},
          {"name", bar.name},
          {"level", bar.level},
          {"xpPerBar", bar.xpPerBar},
          {"smeltRate", bar.smeltRate},
          {"smeltRateCoalBag", optionalJson(bar.smeltRateCoalBag)},
          {"xpWithGauntlets", optionalJson(bar.xpWithGauntlets)},
          {"smeltRateWithGauntlets", optionalJson(bar.smeltRateWithGauntlets)},
          {"ores", std::move(ores)}};
}

// The second metal is optional: "b" is null for an alloy without one, while "barsB" is written
// either way. Strategy rows embed this same object.
json alloyJson(const Alloy& alloy) {
  return {{"id", alloy.id},       {"a", metalId(alloy.a)},
          {"barsA", alloy.barsA}, {"b", alloy.b ? json(metalId(*alloy.b)) : json(nullptr)},
          {"barsB", alloy.barsB}, {"score", alloy.score}};
}

// Builds the arrays and lookup objects first and then places them beside the scalar constants
// under their table names. It takes no settings, so the answer depends on the compiled-in tables
// alone.
json smithingDataJson() {
  json bars = json::array();
  for (const auto& bar : BLAST_FURNACE_BARS) bars.push_back(barJson(bar));
  json metals = json::array();
  json deposit = json::object();
  // One pass fills both forms: the array carries the order of METALS, and the object gives the
  // deposit level by metal id.
  for (Metal metal : METALS) {
    metals.push_back(metalId(metal));
    deposit[std::string(metalId(metal))] = depositLevel(metal);
  }
  json alloys = json::array();
  for (const auto& alloy : ALLOYS) alloys.push_back(alloyJson(alloy));
  json swordsPerHour = json::object();
  // JSON object keys must be text, so the section count is converted: an entry for 3 sections is
  // stored under "3". Two entries with the same count would leave only the later one.
  for (const auto& entry : SWORDS_PER_HOUR_BY_SECTIONS)
    swordsPerHour[std::to_string(entry.sections)] = entry.swordsPerHour;
  json unlocks = json::array();
  for (const auto& info : UNLOCKS)
    unlocks.push_back({{"id", info.id}, {"label", info.label}, {"line", info.line}, {"hintLabel", info.hintLabel}});
  json hintOrder = json::array();
  // Only the ids are listed here; their labels and hint texts are found under the same ids in
  // "unlocks".
  for (Unlock u : UNLOCK_HINT_ORDER) hintOrder.push_back(unlockInfo(u).id);
  json sortOptions = json::array();
  for (const auto& option : SORT_OPTIONS) sortOptions.push_back({{"id", option.id}, {"label", option.label}});
  json shops = json::array();
  for (const auto& shop : FOUNDRY_SHOPS) shops.push_back(shopJson(shop));
  json items = json::array();
  for (const auto& item : FOUNDRY_ITEMS) items.push_back(itemJson(item));
  // "settings" is produced from the same SMITHING_SETTINGS table that the settings operations are
  // registered with, so the description and the handling of a row cannot drift apart.
  return {
      {"blastFurnaceBars", bars},
      {"oreBuyRate", ORE_BUY_RATE},
      {"cofferGpPerHour", COFFER_GP_PER_HOUR},
      {"foremanGpPerHour", FOREMAN_GP_PER_HOUR},
      {"foremanGpPerHourCharos", FOREMAN_GP_PER_HOUR_CHAROS},
      {"foremanFreeLevel", FOREMAN_FREE_LEVEL},
      {"ordanStockPerWorld", ORDAN_STOCK_PER_WORLD},
      {"defaultPenalty", DEFAULT_PENALTY},
      {"metals", metals},
      {"depositLevel", deposit},
      {"alloys", alloys},
      {"mouldPresets", {{"default", MOULD_PRESET_DEFAULT}, {"all", MOULD_PRESET_ALL}}},
      {"mouldScoreMin", MOULD_SCORE_MIN},
      {"mouldScoreMax", MOULD_SCORE_MAX},
      {"secondsPerVisit", SECONDS_PER_VISIT},
      {"secondsPerVisitMin", SECONDS_PER_VISIT_MIN},
      {"secondsPerVisitMax", SECONDS_PER_VISIT_MAX},
      {"hopCostGp", HOP_COST_GP},
      {"refinementXp", REFINEMENT_XP},
      {"swordsPerHourBySections", swordsPerHour},
      {"uniformFootnote", UNIFORM_FOOTNOTE},
      {"foundryMinLevel", FOUNDRY_MIN_LEVEL},
      {"unlocks", unlocks},
      {"unlockHintOrder", hintOrder},
      {"bandKeys", BAND_KEYS},
      {"sortOptions", sortOptions},
      {"foundryShops", shops},
      {"foundryItems", items},
      {"settings", settings_json::fieldsJson(SMITHING_SETTINGS)},
  };
}

}  // namespace harthwick::dispatch
