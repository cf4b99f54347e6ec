// The Blast Furnace rate table and shopping list figures as JSON.
#include "smithing_json.hpp"

namespace harthwick::dispatch {

using namespace harthwick::smithing;

namespace {

json ratesJson(const BarRates& r) {
  json out = json::object();
  out["penaltyPercent"] = r.penaltyPercent;
  out["effectiveBuyRate"] = r.effectiveBuyRate;
  out["effectiveSmeltRate"] = r.effectiveSmeltRate;
  out["oresPerBar"] = r.oresPerBar;
  out["xpPerBar"] = r.xpPerBar;
  out["barsPerHour"] = r.barsPerHour;
  out["xpPerHour"] = r.xpPerHour;
  out["oreGpPerBar"] = r.oreGpPerBar;
  out["oreGpPerHour"] = r.oreGpPerHour;
  out["buyShare"] = r.buyShare;
  out["smeltShare"] = r.smeltShare;
  return out;
}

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
  json out = json::object();
  out["neededXp"] = p.neededXp;
  out["bars"] = p.bars;
  out["ores"] = ores;
  out["oreGp"] = p.oreGp;
  out["hours"] = p.hours;
  out["cofferGp"] = p.cofferGp;
  out["hoursBelow60"] = p.hoursBelow60;
  out["foremanGp"] = p.foremanGp;
  out["totalGp"] = p.totalGp;
  return out;
}

}  // namespace

json blastFurnaceJson(const SmithingSettings& settings) {
  json rows = json::array();
  for (const BlastFurnaceRow& row : computeBlastFurnaceRows(settings)) {
    const BlastFurnaceCardFigures figures = blastFurnaceCardFigures(row, settings);
    json& entry = rows.emplace_back(json::object());
    entry["bar"] = barJson(*row.bar);
    entry["rates"] = ratesJson(row.rates);
    entry["plan"] = planJson(row.plan, figures);
    entry["eligible"] = row.eligible;
    entry["picked"] = row.bar == settings.blastFurnaceBar;
    entry["totalGpPerHour"] = figures.totalGpPerHour;
    entry["gpPerXp"] = figures.gpPerXp ? json(*figures.gpPerXp) : json(nullptr);
    entry["baseSmeltRate"] = figures.baseSmeltRate;
    entry["buyPercent"] = figures.buyPercent;
    entry["smeltPercent"] = figures.smeltPercent;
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
