// The Giants' Foundry planner's records as JSON.
#include <cmath>

#include "harthwick/xp.hpp"
#include "smithing_json.hpp"

namespace harthwick::dispatch {

using namespace harthwick::smithing;

namespace {

// Gives the fields common to both band lists; the callers add their own keys to the returned
// object.
json bandFields(const Band& band) {
  return {{"bracket", band.bracket}, {"key", band.key},         {"fromLevel", band.fromLevel},
          {"toLevel", band.toLevel}, {"startXp", band.startXp}, {"endXp", band.endXp}};
}

// Needs a non-null alloy pointer. The two hourly rates are worked out here, from the alloy's score
// and from the row, as they are not read from fields of the row.
json rowJson(const StrategyRow& row) {
  // The net GP per XP is divided as doubles to keep the fraction: 500 GP over 2000 XP gives 0.25.
  // A row that yields no XP gets 0.0 instead of a division by zero.
  json out = {{"alloy", alloyJson(*row.alloy)},
              {"quality", row.quality},
              {"handInXp", row.handInXp},
              {"xpPerSword", row.xpPerSword},
              {"swords", row.swords},
              {"hours", row.hours},
              {"materialGp", row.materialGp},
              {"commissionGp", row.commissionGp},
              {"netGp", row.netGp},
              {"supplyOk", row.supplyOk},
              {"swordsPerHour", swordsPerHourForScore(row.alloy->score)},
              {"xpPerHour", xpPerHourOf(row)},
              {"netGpPerXp", row.xpPerSword > 0 ? double(row.netGp) / double(row.xpPerSword) : 0.0}};
  // These three keys appear only when the row has the value, so a reader must test for the key and
  // not for null.
  if (row.missingUnlockHint) out["missingUnlockHint"] = *row.missingUnlockHint;
  if (row.shoppingHours) out["shoppingHours"] = *row.shoppingHours;
  if (row.totalHours) out["totalHours"] = *row.totalHours;
  return out;
}

// Serves both the lists per band and the overall total, so the two have the same shape. Each line
// must point at an item; no lines give an empty array.
json linesJson(std::span<const ShoppingLine> lines) {
  json out = json::array();
  for (const ShoppingLine& line : lines) {
    out.push_back({{"shopId", line.shopId},
                   {"itemId", line.item->id},
                   {"count", line.count},
                   {"visits", line.visits},
                   {"gp", line.gp},
                   {"restockSeconds", line.restockSeconds}});
  }
  return out;
}

// Builds the fields that open both planner answers; each caller then adds its own keys to the
// object. Keeping them in one place makes the two answers agree on XP, levels and mould score.
json journeyJson(const SmithingSettings& settings) {
  const std::int64_t currentXp = smithingCurrentXp(settings);
  // The needed XP stops at zero once the target is reached: with 7000 XP held and 5000 required
  // the difference of -2000 becomes 0. The explicit template argument gives both sides of max one
  // type.
  return {{"currentXp", currentXp},
          {"currentLevel", currentSmithingLevel(settings)},
          {"targetLevel", settings.levels.targetLevel},
          {"neededXp", std::max<std::int64_t>(0, xp::xpForLevel(settings.levels.targetLevel) - currentXp)},
          {"mouldScore", mouldScoreOf(settings)}};
}

}  // namespace

// Splits the way to the target level into bands and lists the suggested strategies for each, along
// with the stored pick and the row bestNetRow chooses. Sorting affects only the order of "rows";
// the pick and the best row are found in the unsorted list.
json strategyBandsJson(const SmithingSettings& settings) {
  const StrategyOptions options = strategyOptionsOf(settings);
  json bands = json::array();
  bool degenerate = false;
  for (const Band& band : planBands(smithingCurrentXp(settings), settings.levels.targetLevel, settings.grog)) {
    const std::vector<StrategyRow> rows = suggestStrategiesForBand(band, options);
    // The index is dereferenced without a test, so every key that planBands produces must be known
    // to bandIndexByKey. A null entry means nothing is chosen for this band.
    const Alloy* stored = settings.selections[*bandIndexByKey(band.key)];
    // Will point into rows, which lives until the entry is finished, so it is set in the second
    // loop and not from the sorted rows of the first.
    const StrategyRow* pick = nullptr;
    json rowList = json::array();
    for (const StrategyRow& row : sortRows(rows, settings.sortBy)) rowList.push_back(rowJson(row));
    for (const StrategyRow& row : rows) {
      // The flag gathers over all rows of all bands and is never reset: a single row with quality
      // zero or below sets it for the whole answer.
      degenerate = degenerate || row.quality <= 0;
      // Compares addresses, so the stored selection must point at the same alloy object as the
      // row. A null selection, or an alloy not suggested for this band, leaves the pick null.
      if (row.alloy == stored) pick = &row;
    }
    const StrategyRow* best = bestNetRow(rows);
    json entry = bandFields(band);
    entry["rows"] = std::move(rowList);
    entry["pick"] = pick ? json(pick->alloy->id) : json(nullptr);
    // True only for a pick that exists but cannot be supplied; a band without a pick gives false,
    // not null.
    entry["pickBlocked"] = pick && !pick->supplyOk;
    entry["bestNet"] = best ? json(best->alloy->id) : json(nullptr);
    bands.push_back(std::move(entry));
  }
  json out = journeyJson(settings);
  out["mistakes"] = settings.mistakes;
  out["degenerate"] = degenerate;
  out["bands"] = std::move(bands);
  return out;
}

// Runs the planner once and writes its result under "result", next to the shared journey fields.
// The picks the plan left out stay outside "result", under "invalidSelections".
json foundryPlanJson(const SmithingSettings& settings) {
  const SettingsPlan plan = planFromSettings(settings);
  const FoundryPlanResult& result = plan.result;
  json bands = json::array();
  for (const PlanBand& band : result.bands) {
    json entry = bandFields(band.band);
    // A band without a suggestion still gets its entry, just without this key, so the list keeps
    // every band of the plan.
    if (band.suggestion) entry["suggestion"] = rowJson(*band.suggestion);
    bands.push_back(std::move(entry));
  }
  json byBand = json::object();
  // Keyed by band key, so keys must be unique within the plan: a repeated one would replace the
  // earlier list.
  for (const BandShopping& shopping : result.shoppingByBand)
    byBand[std::string(shopping.key)] = linesJson(shopping.lines);
  json leftovers = json::object();
  // Only metals with bars left over are written, so a missing metal id means zero and an empty
  // object means nothing remains.
  for (Metal metal : METALS)
    if (result.leftovers[metalIndex(metal)] > 0)
      leftovers[std::string(metalId(metal))] = result.leftovers[metalIndex(metal)];
  const PlanTotals& t = result.totals;
  json out = journeyJson(settings);
  out["result"] = {{"bands", std::move(bands)},
                   {"shoppingByBand", std::move(byBand)},
                   {"shoppingTotal", linesJson(result.shoppingTotal)},
                   {"leftovers", std::move(leftovers)},
                   {"totals",
                    {{"xp", t.xp},
                     {"swords", t.swords},
                     {"hours", t.hours},
                     {"shoppingVisits", t.shoppingVisits},
                     {"shoppingHours", t.shoppingHours},
                     {"totalHours", t.totalHours},
                     {"materialGp", t.materialGp},
                     {"commissionGp", t.commissionGp},
                     {"netGp", t.netGp},
                     {"reputation", t.reputation}}}};
  out["invalidSelections"] = plan.invalidSelections;
  return out;
}

// No allocation is a valid answer and becomes null, so a caller must test for it before reading
// the shop or its lines.
json allocationJson(const std::optional<Allocation>& allocation) {
  if (!allocation) return nullptr;
  json lines = json::array();
  for (const AllocationLine& line : allocation->lines)
    lines.push_back({{"itemId", line.item->id}, {"count", line.count}});
  return {{"shopId", allocation->shopId}, {"lines", std::move(lines)},
          {"visits", allocation->visits}, {"fillCost", allocation->fillCost},
          {"score", allocation->score},   {"overshootBars", allocation->overshootBars}};
}

}  // namespace harthwick::dispatch
