/*
 * Builds the two woodcutting tables: logs needed to reach a target level, and time needed to
 * gather a quantity. Each plan first derives a shared context from the settings, then fills one
 * row per tree from that tree's rates. Rows keep their full figures, while the cells meant for
 * display are emptied for trees the guild lacks.
 */
#include "harthwick/woodcutting/plans.hpp"

#include <cmath>

#include "harthwick/xp.hpp"
#include "rates_internal.hpp"

namespace harthwick::woodcutting {

namespace {

// Outside the guild no tree is blanked.
bool isBlanked(const WoodcuttingTreeRates& rates, bool inGuild) { return inGuild && !rates.guildAvailable; }

// An empty optional marks a cell without a value, which keeps it apart from a real 0.
template <typename T>
std::optional<T> unlessBlanked(bool blanked, T value) {
  return blanked ? std::nullopt : std::optional<T>(value);
}

WoodcuttingPlanContext planContext(const WoodcuttingSettings& settings) {
  WoodcuttingPlanContext context;
  context.currentXp = effectiveWoodcuttingXp(settings);
  context.currentLevel = xp::levelForXp(context.currentXp);
  // The axe depends on the level just derived, so the level has to be set first.
  context.effectiveAxe = resolveEffectiveWoodcuttingAxe(context.currentLevel, settings.axe);
  context.targetReached = context.currentLevel >= settings.levels.targetLevel;
  return context;
}

}  // namespace

LogsToLevelCells logsToLevelRowCellValues(const LogsToLevelRow& row, bool inGuild) {
  const bool blanked = isBlanked(row.rates, inGuild);
  LogsToLevelCells cells;
  // XP per log stays filled in a blanked row, since it does not depend on the tree being in the
  // guild.
  cells.xpPerLog = row.rates.xpPerChop;
  cells.chopRatePerHour = unlessBlanked(blanked, row.rates.chopRatePerHour);
  cells.xpPerHour = unlessBlanked(blanked, row.rates.xpPerHour);
  cells.logsToTarget = unlessBlanked(blanked, row.logsAndHours.logsToTarget);
  cells.hoursToTarget = unlessBlanked(blanked, row.logsAndHours.hoursToTarget);
  return cells;
}

LogsToLevelPlan logsToLevelPlan(const WoodcuttingSettings& settings) {
  LogsToLevelPlan plan;
  plan.context = planContext(settings);
  const WoodcuttingRateOptions options = woodcuttingRateOptions(settings);
  // Row i belongs to tree i, so plan.rows must have room for the whole tree table.
  for (std::size_t i = 0; i < WOODCUTTING_TREES.size(); ++i) {
    LogsToLevelRow& row = plan.rows[i];
    row.tree = &WOODCUTTING_TREES[i];
    row.rates = calculateWoodcuttingTreeRates(*row.tree, options);
    // Uses the context's XP, so the rows and the header start from the same point.
    row.logsAndHours = targetFromRates(row.rates, plan.context.currentXp, settings.levels.targetLevel);
    row.blanked = isBlanked(row.rates, settings.inGuild);
    row.cells = logsToLevelRowCellValues(row, settings.inGuild);
  }
  return plan;
}

GatherTimePlan gatherTimePlan(const WoodcuttingSettings& settings) {
  GatherTimePlan plan;
  plan.context = planContext(settings);
  plan.gatherQuantity = settings.gatherQuantity;
  // Rounded up because a part of a chop yields nothing: 124.2 becomes 125. It is filled in whether
  // or not the rations setting is on.
  plan.rationsChops = static_cast<std::int64_t>(std::ceil(settings.gatherQuantity / FORESTERS_RATIONS_YIELD_FACTOR));
  const WoodcuttingRateOptions options = woodcuttingRateOptions(settings);
  for (std::size_t i = 0; i < WOODCUTTING_TREES.size(); ++i) {
    GatherTimeRow& row = plan.rows[i];
    row.tree = &WOODCUTTING_TREES[i];
    row.rates = calculateWoodcuttingTreeRates(*row.tree, options);
    row.gather = gatherFromRates(row.rates, settings.gatherQuantity, options);
    // The level comes from the total XP after gathering, so one row can show a gain of several
    // levels.
    row.resultingLevel = xp::levelForXp(plan.context.currentXp + row.gather.xpGained);
    row.blanked = isBlanked(row.rates, settings.inGuild);
    // The row's own rates and gather result stay untouched; only these cells are emptied.
    row.cells.chopRatePerHour = unlessBlanked(row.blanked, row.rates.chopRatePerHour);
    row.cells.keptLogsPerHour = unlessBlanked(row.blanked, row.rates.keptLogsPerHour);
    row.cells.hoursToGather = unlessBlanked(row.blanked, row.gather.hoursToGather);
    row.cells.xpGained = unlessBlanked(row.blanked, row.gather.xpGained);
    row.cells.resultingLevel = unlessBlanked(row.blanked, row.resultingLevel);
  }
  return plan;
}

}  // namespace harthwick::woodcutting
