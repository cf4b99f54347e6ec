/*
 * Answers the Fletching operations with JSON: the static data, the rates of one log and the plan
 * table. `fletchingData` and `rates` take raw JSON arguments and check them through Args. `plan`
 * instead starts from a settings reading, so it is listed in FLETCHING_OPERATIONS and registered
 * together with the settings table. `addFletchingOperations` connects them all to the registry.
 */
#include <string>

#include "fletching_settings.hpp"
#include "harthwick/fletching/settings.hpp"
#include "harthwick/fletching/vale_totems.hpp"
#include "registry.hpp"
#include "woodcutting_json.hpp"

namespace harthwick::dispatch {

namespace {

using namespace fletching;
using namespace woodcutting_json;

// Taken at compile time from the same table that `fletchingData` lists, so the ids accepted by
// `rates` and the logs shown cannot drift apart.
constexpr auto LOG_IDS = settings::idsOf<VALE_TOTEM_LOGS>();

json constantsJson() {
  return {{"totemsPerRunFull", TOTEMS_PER_RUN_FULL},
          {"totemsPerRunPartial", TOTEMS_PER_RUN_PARTIAL},
          {"logsPerTotem", LOGS_PER_TOTEM},
          {"runSecondsFull", RUN_SECONDS_FULL},
          {"runSecondsFullWithKnife", RUN_SECONDS_FULL_WITH_KNIFE},
          {"runSecondsPartial", RUN_SECONDS_PARTIAL},
          {"runSecondsPartialWithKnife", RUN_SECONDS_PARTIAL_WITH_KNIFE},
          {"bankingSecondsPerRun", BANKING_SECONDS_PER_RUN},
          {"valeTotemsFletchingRequirement", VALE_TOTEMS_FLETCHING_REQUIREMENT},
          {"valeTotemsUnlockLevelsLabel", VALE_TOTEMS_UNLOCK_LEVELS_LABEL}};
}

json fletchingData(const json& a) {
  // Built only for the check in its constructor: any field at all throws, while null or {} passes.
  Args(a, {});
  json logs = json::array();
  for (const auto& log : VALE_TOTEM_LOGS) logs.push_back(valeTotemLogJson(log));
  return {{"logs", std::move(logs)},
          {"supplyModes", SUPPLY_MODE_IDS},
          {"constants", constantsJson()},
          {"settings", settings_json::fieldsJson(FLETCHING_SETTINGS)}};
}

json rates(const json& a) {
  const Args args(a, {"log", "options"});
  // There is no null check, so the dereference counts on `oneOfIds` returning an id out of
  // LOG_IDS.
  const ValeTotemLog& log = *findValeTotemLog(oneOfIds(args, "log", LOG_IDS));
  const Args o =
      args.object("options", {"woodcuttingLevel", "axe", "logBasket", "fletchingKnife", "bankedDecorations"});
  // The local string lives until the return, so `options.axe` may refer to its text without owning
  // it.
  const std::string axe = o.string("axe", woodcutting::AXE_DEFAULT);
  ValeTotemRateOptions options;
  options.woodcuttingLevel = lenientNumber(o, "woodcuttingLevel");
  options.axe = axe;
  // Without an "options" object the nested Args reads as {}, which gives the default axe, a log
  // basket, no fletching knife and no banked decorations.
  options.logBasket = o.boolean("logBasket", true);
  options.fletchingKnife = o.boolean("fletchingKnife", false);
  options.bankedDecorations = o.boolean("bankedDecorations", false);
  return valeTotemRatesJson(calculateValeTotemRates(log, options));
}

json cellsJson(const ValeTotemCellValues& c) {
  return {{"xpPerRun", orNull(c.xpPerRun)},
          {"cycleSeconds", orNull(c.cycleSeconds)},
          {"runsPerHour", orNull(c.runsPerHour)},
          {"fletchingXpPerHour", orNull(c.fletchingXpPerHour)},
          {"gatherSecondsPerRun", orNull(c.gatherSecondsPerRun)},
          {"woodcuttingXpPerHour", orNull(c.woodcuttingXpPerHour)},
          {"logsToTarget", orNull(c.logsToTarget)},
          {"hoursToTarget", orNull(c.hoursToTarget)}};
}

// The cells are worked out for both supply modes in each row, whichever mode the settings choose;
// the chosen one is only reported beside the rows.
json plan(const Reading<FletchingSettings>& in) {
  const auto result = valeTotemsPlan(in.settings);
  json rows = json::array();
  for (const auto& row : result.rows) {
    // `totemLog` is dereferenced unchecked, so a plan row must point to its log. The banked totals
    // are written directly, while the self-sufficient ones pass through `orNull`.
    rows.push_back(
        {{"totemLog", valeTotemLogJson(*row.totemLog)},
         {"rates", valeTotemRatesJson(row.rates)},
         {"hoursToTarget",
          {{"banked", row.hoursToTarget.banked}, {"selfSufficient", orNull(row.hoursToTarget.selfSufficient)}}},
         {"logsToTarget",
          {{"banked", row.logsToTarget.banked}, {"selfSufficient", orNull(row.logsToTarget.selfSufficient)}}},
         {"fletchingEligible", row.fletchingEligible},
         {"cells",
          {{"banked", cellsJson(valeTotemRowCellValues(row, SupplyMode::Banked))},
           {"selfSufficient", cellsJson(valeTotemRowCellValues(row, SupplyMode::SelfSufficient))}}}});
  }
  // `at` throws when the key is missing, so the reading has to carry "supplyMode" under exactly
  // this name.
  return {{"currentXp", result.currentXp},
          {"currentLevel", result.currentLevel},
          {"targetReached", result.targetReached},
          {"effectiveAxe", result.effectiveAxe},
          {"supplyMode", in.revived.at("supplyMode")},
          {"rows", std::move(rows)}};
}

// Handed to `addRowsOperations` as a template argument, which is why the array must be a constant
// with static storage.
constexpr RowsOperation<FletchingSettings> FLETCHING_OPERATIONS[] = {
    {"fletching.valeTotemsPlan", "Vale Totems rows, both supply modes, from the Fletching settings", 0, {}, plan},
};

}  // namespace

// The help texts repeat the accepted fields by hand; when the allowed names in `rates` change,
// change its text too.
void addFletchingOperations(Registry& registry) {
  registry.add({"fletching.data", "Vale Totems logs, run constants and settings fields: {}", fletchingData});
  registry.add({"fletching.valeTotemRates",
                "Vale Totems rates of one log in both supply modes: {log, options: {woodcuttingLevel, axe, logBasket, "
                "fletchingKnife, bankedDecorations}}",
                rates});
  addSettingsTableOperations<FletchingSettings, FLETCHING_SETTINGS>(registry);
  addRowsOperations<FletchingSettings, FLETCHING_SETTINGS, FLETCHING_OPERATIONS>(registry);
}

}  // namespace harthwick::dispatch
