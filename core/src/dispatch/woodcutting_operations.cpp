/*
 * Answers the Woodcutting requests by turning JSON into model calls and the results back into
 * JSON. The direct handlers take the raw request and read tree, axe and options through the small
 * helpers at the top. The two plan handlers instead receive settings that have already been read,
 * and write the plan's context followed by its rows. The registration functions at the end tie
 * handlers to operation names, so a new handler cannot be reached until it is listed there or in
 * the table of plan operations.
 */
#include <string>

#include "harthwick/woodcutting/data.hpp"
#include "harthwick/woodcutting/plans.hpp"
#include "harthwick/woodcutting/rates.hpp"
#include "harthwick/woodcutting/settings.hpp"
#include "registry.hpp"
#include "woodcutting_json.hpp"
#include "woodcutting_settings.hpp"

namespace harthwick::dispatch {

namespace {

using namespace woodcutting;
using namespace woodcutting_json;

constexpr auto TREE_IDS = settings::idsOf<WOODCUTTING_TREES>();

// oneOfIds lets through nothing but ids taken from the tree table, so the find has a match and its
// result can be dereferenced.
const WoodcuttingTree& treeArgument(const Args& args) { return *findWoodcuttingTree(oneOfIds(args, "tree", TREE_IDS)); }

// An axe id as given; a text outside the table is read as the dragon axe by the model.
std::string axeArgument(const Args& args) { return args.string("axe", AXE_DEFAULT); }

// `axeText` holds the axe id the options view.
WoodcuttingRateOptions rateOptions(const Args& args, std::string& axeText) {
  // The five names listed here are the five fields read below; keep the two in step when an option
  // is added.
  const Args o =
      args.object("options", {"woodcuttingLevel", "axe", "inGuild", "lumberjackOutfit", "fellingAxeRations"});
  axeText = axeArgument(o);
  WoodcuttingRateOptions options;
  options.woodcuttingLevel = lenientNumber(o, "woodcuttingLevel");
  // The options hold a view of `axeText`, so the text has to be assigned before this line and left
  // unchanged while the options are in use.
  options.axe = axeText;
  options.inGuild = o.boolean("inGuild", false);
  options.lumberjackOutfit = o.boolean("lumberjackOutfit", false);
  options.fellingAxeRations = o.boolean("fellingAxeRations", false);
  return options;
}

json constantsJson() {
  return {{"rollsPerHour", ROLLS_PER_HOUR},
          {"guildInvisibleLevelBoost", GUILD_INVISIBLE_LEVEL_BOOST},
          {"guildWoodcuttingRequirement", GUILD_WOODCUTTING_REQUIREMENT},
          {"lumberjackOutfitXpFactor", LUMBERJACK_OUTFIT_XP_FACTOR},
          {"forestersRationsXpFactor", FORESTERS_RATIONS_XP_FACTOR},
          {"forestersRationsYieldFactor", FORESTERS_RATIONS_YIELD_FACTOR},
          {"axeDefault", AXE_DEFAULT},
          {"woodcuttingTrainingLevelDefault", WOODCUTTING_TRAINING_LEVEL_DEFAULT},
          {"woodcuttingLevelDefault", WOODCUTTING_LEVEL_DEFAULT},
          {"gatherQuantityDefault", GATHER_QUANTITY_DEFAULT},
          {"gatherQuantityMin", GATHER_QUANTITY_MIN},
          {"gatherQuantityMax", GATHER_QUANTITY_MAX},
          {"logsToLevelMinimumTreeLevel", LOGS_TO_LEVEL_MINIMUM_TREE_LEVEL}};
}

json woodcuttingData(const json& a) {
  // No field is read and the object is dropped at once, so this line matters only for what the
  // Args constructor does with the request.
  Args(a, {});
  json axes = json::array();
  json axeIds = json::array();
  for (const auto& axe : WOODCUTTING_AXES) {
    axes.push_back(axeJson(axe));
    axeIds.push_back(axe.id);
  }
  json trees = json::array();
  json chances = json::object();
  for (std::size_t t = 0; t < WOODCUTTING_TREES.size(); ++t) {
    trees.push_back(treeJson(WOODCUTTING_TREES[t]));
    json byAxe = json::object();
    for (std::size_t x = 0; x < WOODCUTTING_AXES.size(); ++x) {
      // The chances are found by position, tree first and axe second. Their rows and columns must
      // therefore keep the order of WOODCUTTING_TREES and WOODCUTTING_AXES; reordering one table
      // alone would give a tree or axe another one's chances.
      const auto pair = WOODCUTTING_SUCCESS_CHANCES[t][x];
      byAxe[std::string(WOODCUTTING_AXES[x].id)] = {{"low", pair.low}, {"high", pair.high}};
    }
    // Keyed by id, so a reader finds a pair as successChances[tree id][axe id] without knowing the
    // table order.
    chances[std::string(WOODCUTTING_TREES[t].id)] = std::move(byAxe);
  }
  return {{"axes", std::move(axes)},      {"axeIds", std::move(axeIds)},
          {"trees", std::move(trees)},    {"successChances", std::move(chances)},
          {"constants", constantsJson()}, {"settings", settings_json::fieldsJson(WOODCUTTING_SETTINGS)}};
}

json resolveAxe(const json& a) {
  const Args args(a, {"level", "axe"});
  // The temporary string from axeArgument lives until the return value has been built, so a result
  // that views it is still valid when it is turned into JSON.
  return resolveEffectiveWoodcuttingAxe(lenientNumber(args, "level"), axeArgument(args));
}

json successChance(const json& a) {
  const Args args(a, {"level", "axe", "tree"});
  return woodcuttingSuccessChance(lenientNumber(args, "level"), axeArgument(args), treeArgument(args).id);
}

json treeRates(const json& a) {
  const Args args(a, {"tree", "options"});
  const auto& tree = treeArgument(args);
  // The string lives here because a local inside rateOptions would be gone on return, leaving
  // options.axe pointing at freed text. It has to outlast the model call below.
  std::string axeText;
  const auto options = rateOptions(args, axeText);
  return treeRatesJson(calculateWoodcuttingTreeRates(tree, options));
}

json hoursToGather(const json& a) {
  const Args args(a, {"tree", "quantity", "options"});
  const auto& tree = treeArgument(args);
  std::string axeText;
  const auto options = rateOptions(args, axeText);
  // A missing or non-numeric quantity goes to the model as NaN and is not an error here, unlike an
  // unknown tree, which has already been refused above.
  return gatherJson(calculateWoodcuttingHoursToGather(tree, lenientNumber(args, "quantity"), options));
}

json logsToTarget(const json& a) {
  const Args args(a, {"tree", "currentXp", "targetLevel", "options"});
  const auto& tree = treeArgument(args);
  std::string axeText;
  const auto options = rateOptions(args, axeText);
  return targetJson(calculateWoodcuttingLogsToTarget(tree, lenientNumber(args, "currentXp"),
                                                     lenientNumber(args, "targetLevel"), options));
}

// The part both plans have in common; the handlers add their own keys to the object it returns.
json contextJson(const WoodcuttingPlanContext& c) {
  return {{"currentXp", c.currentXp},
          {"currentLevel", c.currentLevel},
          {"effectiveAxe", c.effectiveAxe},
          {"targetReached", c.targetReached}};
}

json logsToLevel(const Reading<WoodcuttingSettings>& in) {
  const auto plan = logsToLevelPlan(in.settings);
  json rows = json::array();
  for (const auto& row : plan.rows) {
    // A row carries the full model figures in `rates` and `logsAndHours`, and beside them the
    // values for display in `cells`. An empty cell is written as null and not left out, so the
    // keys are the same for all rows. The XP per log is written directly, without a null case.
    rows.push_back({{"tree", treeJson(*row.tree)},
                    {"rates", treeRatesJson(row.rates)},
                    {"logsAndHours", targetJson(row.logsAndHours)},
                    {"blanked", row.blanked},
                    {"cells",
                     {{"xpPerLog", row.cells.xpPerLog},
                      {"chopRatePerHour", orNull(row.cells.chopRatePerHour)},
                      {"xpPerHour", orNull(row.cells.xpPerHour)},
                      {"logsToTarget", orNull(row.cells.logsToTarget)},
                      {"hoursToTarget", orNull(row.cells.hoursToTarget)}}}});
  }
  json out = contextJson(plan.context);
  out["rows"] = std::move(rows);
  return out;
}

json gatherTime(const Reading<WoodcuttingSettings>& in) {
  const auto plan = gatherTimePlan(in.settings);
  json rows = json::array();
  for (const auto& row : plan.rows) {
    // Built like the rows of logsToLevel. The resulting level appears twice: the plain figure on
    // the row, and in `cells` a version that may be null.
    rows.push_back({{"tree", treeJson(*row.tree)},
                    {"rates", treeRatesJson(row.rates)},
                    {"gather", gatherJson(row.gather)},
                    {"resultingLevel", row.resultingLevel},
                    {"blanked", row.blanked},
                    {"cells",
                     {{"chopRatePerHour", orNull(row.cells.chopRatePerHour)},
                      {"keptLogsPerHour", orNull(row.cells.keptLogsPerHour)},
                      {"hoursToGather", orNull(row.cells.hoursToGather)},
                      {"xpGained", orNull(row.cells.xpGained)},
                      {"resultingLevel", orNull(row.cells.resultingLevel)}}}});
  }
  json out = contextJson(plan.context);
  out.erase("targetReached");  // this page has no target
  // Taken from the plan and not from the settings, so the response shows the quantity that belongs
  // to these rows.
  out["gatherQuantity"] = plan.gatherQuantity;
  out["rationsChops"] = plan.rationsChops;
  out["rows"] = std::move(rows);
  return out;
}

// Plan operations are listed in a table because addRowsOperations takes it as a template argument,
// which is also why it must be constexpr. Their handlers receive a Reading of the settings, not
// raw JSON.
constexpr RowsOperation<WoodcuttingSettings> WOODCUTTING_OPERATIONS[] = {
    {"woodcutting.logsToLevelPlan", "Logs to Level rows from the Woodcutting settings", 0, {}, logsToLevel},
    {"woodcutting.gatherTimePlan", "Gather Time rows from the Woodcutting settings", 0, {}, gatherTime},
};

}  // namespace

// Kept apart from the other operations so that the data and axe requests can be registered alone.
// addWoodcuttingOperations calls it as well, so a caller that uses both would add these two names
// twice.
void addWoodcuttingAxeOperations(Registry& registry) {
  registry.add(
      {"woodcutting.data", "axes, trees, success chances, constants and settings fields: {}", woodcuttingData});
  registry.add({"woodcutting.resolveEffectiveAxe", "the best usable axe no better than the chosen one: {level, axe}",
                resolveAxe});
}

void addWoodcuttingOperations(Registry& registry) {
  addWoodcuttingAxeOperations(registry);
  registry.add({"woodcutting.successChance", "chance per roll: {level, axe, tree}", successChance});
  registry.add({"woodcutting.treeRates",
                "rates on one tree: {tree, options: {woodcuttingLevel, axe, inGuild, lumberjackOutfit, "
                "fellingAxeRations}}",
                treeRates});
  registry.add(
      {"woodcutting.hoursToGather", "time and XP to keep a number of logs: {tree, quantity, options}", hoursToGather});
  registry.add({"woodcutting.logsToTarget",
                "chops and hours to a target level: {tree, currentXp, targetLevel, options}", logsToTarget});
  // Both calls must be given the same settings table, so that the plans read their settings by the
  // same rows that the settings operations use.
  addSettingsTableOperations<WoodcuttingSettings, WOODCUTTING_SETTINGS>(registry);
  addRowsOperations<WoodcuttingSettings, WOODCUTTING_SETTINGS, WOODCUTTING_OPERATIONS>(registry);
}

}  // namespace harthwick::dispatch
