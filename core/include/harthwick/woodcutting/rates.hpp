// The ideal continuous chop-rate model: success chance per roll, chops, kept
// logs and XP per hour, time to gather a number of logs, and logs and hours
// to a target level. Never fails: inputs are clamped, non-finite results are 0.
#pragma once

#include <cstdint>
#include <string_view>

#include "harthwick/woodcutting/data.hpp"

namespace harthwick::woodcutting {

struct WoodcuttingRateOptions {
  double woodcuttingLevel = WOODCUTTING_TRAINING_LEVEL_DEFAULT;  // base level; NaN stands for "not a number"
  std::string_view axe = AXE_DEFAULT;                            // the chosen axe
  bool inGuild = false;
  bool lumberjackOutfit = false;
  bool fellingAxeRations = false;
};

struct WoodcuttingTreeRates {
  bool eligible = false;        // base level reaches the tree's level
  bool guildAvailable = false;  // the tree grows in the guild
  int effectiveLevel = 0;       // level of the success roll (base, +7 in the guild)
  double successProbability = 0;
  double chopRatePerHour = 0;
  double keptLogsPerHour = 0;
  double xpPerChop = 0;
  double xpPerHour = 0;
};

struct WoodcuttingGatherResult {
  double hoursToGather = 0;
  std::int64_t successfulChops = 0;
  double xpGained = 0;
};

struct WoodcuttingTargetResult {
  std::int64_t logsToTarget = 0;  // successful chops
  double hoursToTarget = 0;
};

// min(1, (1 + n) / 256) with n interpolated between the axe's level-1 and
// level-99 numerators; the level is held to 1..106 (60 when not finite), and
// an unknown axe reads as the dragon axe. An unknown tree has no chance (0).
double woodcuttingSuccessChance(double level, std::string_view axeId, std::string_view treeId);

WoodcuttingTreeRates calculateWoodcuttingTreeRates(const WoodcuttingTree& tree, const WoodcuttingRateOptions& options);

// `quantity` counts logs kept (1..1,000,000; 5000 when not finite).
WoodcuttingGatherResult calculateWoodcuttingHoursToGather(const WoodcuttingTree& tree, double quantity,
                                                          const WoodcuttingRateOptions& options);

WoodcuttingTargetResult calculateWoodcuttingLogsToTarget(const WoodcuttingTree& tree, double currentXp,
                                                         double targetLevel, const WoodcuttingRateOptions& options);

}  // namespace harthwick::woodcutting
