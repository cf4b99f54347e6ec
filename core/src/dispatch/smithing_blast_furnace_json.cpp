// The Blast Furnace rate table and shopping list figures as JSON.
#include "smithing_json.hpp"

namespace harthwick::dispatch {

using namespace harthwick::smithing;

namespace {

// Copies the rates straight from the row without rounding, so any formatting is left to the reader
// of the JSON.
json ratesJson(const BarRates& r) {
  return {{"penaltyPercent", r.penaltyPercent},
          {"effectiveBuyRate", r.effectiveBuyRate},
          {"effectiveSmeltRate", r.effectiveSmeltRate},
          {"oresPerBar", r.oresPerBar},
          {"xpPerBar", r.xpPerBar},
          {"barsPerHour", r.barsPerHour},
          {"xpPerHour", r.xpPerHour},
          {"oreGpPerBar", r.oreGpPerBar},
          {"oreGpPerHour", r.oreGpPerHour},
          {"buyShare", r.buyShare},
          {"smeltShare", r.smeltShare}};
}

// Joins the shopping plan with the card figures: ore line i takes its "worlds" value from
// figures.oreWorlds[i]. Both arguments must therefore come from the same row, and oreWorlds must
// hold at least one entry for each ore line, as the index is not checked.
json planJson(const BarPlan& p, const BlastFurnaceCardFigures& figures) {
  json ores = json::array();
  for (std::size_t i = 0; i < p.ores.size(); ++i) {
    const OreLine& line = p.ores[i];
    ores.push_back({{"oreId", line.oreId},
                    {"name", line.name},
                    {"count", line.count},
                    {"gp", line.gp},
                    {"worlds", figures.oreWorlds[i]}});
  }
  return {
      {"neededXp", p.neededXp}, {"bars", p.bars},         {"ores", std::move(ores)},        {"oreGp", p.oreGp},
      {"hours", p.hours},       {"cofferGp", p.cofferGp}, {"hoursBelow60", p.hoursBelow60}, {"foremanGp", p.foremanGp},
      {"totalGp", p.totalGp}};
}

}  // namespace

// Turns each computed row into one JSON object and puts the figures that hold for the whole table,
// such as the current XP and the penalty factor, beside the rows instead of repeating them in
// each.
json blastFurnaceJson(const SmithingSettings& settings) {
  json rows = json::array();
  for (const BlastFurnaceRow& row : computeBlastFurnaceRows(settings)) {
    // Worked out from this very row, because planJson below matches its ore worlds to the row's
    // ore lines by position.
    const BlastFurnaceCardFigures figures = blastFurnaceCardFigures(row, settings);
    // "picked" compares addresses, not ids, so the settings must point at the same bar object as
    // the row. With no bar chosen the pointer is null and no row is picked. "gpPerXp" stays in the
    // object as null when there is no figure.
    rows.push_back({{"bar", barJson(*row.bar)},
                    {"rates", ratesJson(row.rates)},
                    {"plan", planJson(row.plan, figures)},
                    {"eligible", row.eligible},
                    {"picked", row.bar == settings.blastFurnaceBar},
                    {"totalGpPerHour", figures.totalGpPerHour},
                    {"gpPerXp", figures.gpPerXp ? json(*figures.gpPerXp) : json(nullptr)},
                    {"baseSmeltRate", figures.baseSmeltRate},
                    {"buyPercent", figures.buyPercent},
                    {"smeltPercent", figures.smeltPercent}});
  }
  return {{"currentXp", smithingCurrentXp(settings)},
          {"currentLevel", currentSmithingLevel(settings)},
          {"targetLevel", settings.levels.targetLevel},
          {"penaltyPercent", settings.blastFurnacePenalty},
          {"penaltyFactor", penaltyFactor(settings.blastFurnacePenalty)},
          {"foremanGpPerHour", foremanGpPerHour(settings)},
          {"pickedBar", settings.blastFurnaceBar ? json(settings.blastFurnaceBar->id) : json(nullptr)},
          {"rows", rows}};
}

}  // namespace harthwick::dispatch
