/*
 * Models woodcutting speed and XP. A level, an axe and a tree give a success chance, which is
 * scaled to chops per hour and then to logs and XP per hour. The gather and target results are
 * worked out from those rates, so a caller that already holds them need not compute them again.
 * Inputs are limited on the way in, and finiteOrZero guards the figures that are divided or
 * multiplied.
 */
#include "harthwick/woodcutting/rates.hpp"

#include <algorithm>
#include <cmath>

#include "harthwick/numbers.hpp"
#include "harthwick/xp.hpp"
#include "rates_internal.hpp"

namespace harthwick::woodcutting {

namespace {

// The share of chops that leaves a log in hand; 1.0 means each chop is kept.
double yieldFactor(const WoodcuttingRateOptions& options) {
  return options.fellingAxeRations ? FORESTERS_RATIONS_YIELD_FACTOR : 1.0;
}

}  // namespace

double successChanceFromPair(double level, SuccessChancePair pair) {
  // The upper limit leaves room for the guild boost, so L may pass 99 and the low term may turn
  // negative.
  const double L = xp::clampInteger(level, 1, 99 + GUILD_INVISIBLE_LEVEL_BOOST, WOODCUTTING_TRAINING_LEVEL_DEFAULT);
  // Evaluation order is part of the result: each term is divided on its own before the sum.
  const double a = pair.low * (99 - L) / 98;
  const double b = pair.high * (L - 1) / 98;
  // Rounds halves up. At level 50 both weights are 49 / 98, so a pair of 10 and 40 gives 5 + 20 =
  // 25 and a chance of 26 / 256.
  const double n = std::floor(a + b + 0.5);
  return std::min(1.0, (1 + n) / 256);
}

double woodcuttingSuccessChance(double level, std::string_view axeId, std::string_view treeId) {
  const auto tree = woodcuttingTreeIndex(treeId);
  // An unknown tree has no chance at all, while an unknown axe falls back to the default.
  if (!tree) return 0;
  const auto axe = woodcuttingAxeIndex(axeId).value_or(*woodcuttingAxeIndex(AXE_DEFAULT));
  return successChanceFromPair(level, WOODCUTTING_SUCCESS_CHANCES[*tree][axe]);
}

WoodcuttingTreeRates calculateWoodcuttingTreeRates(const WoodcuttingTree& tree, const WoodcuttingRateOptions& options) {
  const double base = xp::clampInteger(options.woodcuttingLevel, 1, 99, WOODCUTTING_TRAINING_LEVEL_DEFAULT);
  // Added after the limit to 99, so the boost still counts at level 99.
  const double effective = options.inGuild ? base + GUILD_INVISIBLE_LEVEL_BOOST : base;
  const std::string_view chosen = WOODCUTTING_AXE_BY_ID.contains(options.axe) ? options.axe : AXE_DEFAULT;
  // The guild boost never unlocks an axe: the base level picks it.
  const std::string_view axeUsed = resolveEffectiveWoodcuttingAxe(base, chosen);
  const double p = woodcuttingSuccessChance(effective, axeUsed, tree.id);
  const double chopRate = ROLLS_PER_HOUR * p;
  const double outfit = options.lumberjackOutfit ? LUMBERJACK_OUTFIT_XP_FACTOR : 1.0;
  const double rations = options.fellingAxeRations ? FORESTERS_RATIONS_XP_FACTOR : 1.0;
  // The factors are combined first, then applied to the tree's XP.
  const double xpPerChop = tree.xpPerLog * (outfit * rations);

  WoodcuttingTreeRates rates;
  // Also judged by the base level: the boost speeds up chopping but opens no tree.
  rates.eligible = base >= tree.woodcuttingLevel;
  rates.guildAvailable = tree.inGuild;
  rates.effectiveLevel = static_cast<int>(effective);
  rates.successProbability = finiteOrZero(p);
  rates.chopRatePerHour = finiteOrZero(chopRate);
  rates.keptLogsPerHour = finiteOrZero(chopRate * yieldFactor(options));
  rates.xpPerChop = finiteOrZero(xpPerChop);
  // Based on all chops, not just the kept logs, so the yield factor does not lower it.
  rates.xpPerHour = finiteOrZero(chopRate * xpPerChop);
  return rates;
}

WoodcuttingGatherResult gatherFromRates(const WoodcuttingTreeRates& rates, double quantity,
                                        const WoodcuttingRateOptions& options) {
  const double kept = xp::clampInteger(quantity, GATHER_QUANTITY_MIN, GATHER_QUANTITY_MAX, GATHER_QUANTITY_DEFAULT);
  // Whole chops are needed to end up with at least the wanted logs, and the XP below is paid for
  // those whole chops.
  const double chops = std::ceil(kept / yieldFactor(options));
  WoodcuttingGatherResult result;
  // Kept logs over the kept rate, so the hours carry no rounding of the chop count.
  result.hoursToGather = rates.keptLogsPerHour > 0 ? finiteOrZero(kept / rates.keptLogsPerHour) : 0;
  result.successfulChops = static_cast<std::int64_t>(finiteOrZero(chops));
  result.xpGained = finiteOrZero(chops * rates.xpPerChop);
  return result;
}

WoodcuttingTargetResult targetFromRates(const WoodcuttingTreeRates& rates, double currentXp, double targetLevel) {
  const double startXp = xp::clampInteger(currentXp, 0, xp::XP_INPUT_MAX, 0);
  const double target = xp::clampInteger(targetLevel, 1, xp::MAX_LEVEL, 1);
  // Someone already past the target has 0 XP left, which makes both results 0.
  const double remaining = std::max(0.0, static_cast<double>(xp::xpForLevel(target)) - startXp);
  WoodcuttingTargetResult result;
  // Logs are rounded up: 1000 XP at 37.5 per chop is 26.67, so 27. The hours use the unrounded XP.
  // A rate of 0 gives 0 rather than a division by zero.
  result.logsToTarget =
      rates.xpPerChop > 0 ? static_cast<std::int64_t>(finiteOrZero(std::ceil(remaining / rates.xpPerChop))) : 0;
  result.hoursToTarget = rates.xpPerHour > 0 ? finiteOrZero(remaining / rates.xpPerHour) : 0;
  return result;
}

WoodcuttingGatherResult calculateWoodcuttingHoursToGather(const WoodcuttingTree& tree, double quantity,
                                                          const WoodcuttingRateOptions& options) {
  return gatherFromRates(calculateWoodcuttingTreeRates(tree, options), quantity, options);
}

WoodcuttingTargetResult calculateWoodcuttingLogsToTarget(const WoodcuttingTree& tree, double currentXp,
                                                         double targetLevel, const WoodcuttingRateOptions& options) {
  return targetFromRates(calculateWoodcuttingTreeRates(tree, options), currentXp, targetLevel);
}

}  // namespace harthwick::woodcutting
