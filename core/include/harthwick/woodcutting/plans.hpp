// The rows of the Logs to Level and Gather Time tables, computed from the
// Woodcutting settings: one row per tree, in table order.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "harthwick/woodcutting/rates.hpp"
#include "harthwick/woodcutting/settings.hpp"

namespace harthwick::woodcutting {

// What a row shows; an empty cell is a dash. A row is blanked in the guild
// when its tree does not grow there.
struct LogsToLevelCells {
  double xpPerLog = 0;  // never blanked
  std::optional<double> chopRatePerHour;
  std::optional<double> xpPerHour;
  std::optional<std::int64_t> logsToTarget;
  std::optional<double> hoursToTarget;
};

struct LogsToLevelRow {
  const WoodcuttingTree* tree = nullptr;
  WoodcuttingTreeRates rates;
  WoodcuttingTargetResult logsAndHours;
  bool blanked = false;
  LogsToLevelCells cells;
};

struct GatherTimeCells {
  std::optional<double> chopRatePerHour;
  std::optional<double> keptLogsPerHour;
  std::optional<double> hoursToGather;
  std::optional<double> xpGained;
  std::optional<int> resultingLevel;
};

struct GatherTimeRow {
  const WoodcuttingTree* tree = nullptr;
  WoodcuttingTreeRates rates;
  WoodcuttingGatherResult gather;
  int resultingLevel = 1;  // never above 99
  bool blanked = false;
  GatherTimeCells cells;
};

// What both tables' frames show above the rows.
struct WoodcuttingPlanContext {
  double currentXp = 0;  // the effective current XP
  int currentLevel = 1;
  std::string_view effectiveAxe;
  bool targetReached = false;
};

struct LogsToLevelPlan {
  WoodcuttingPlanContext context;
  std::array<LogsToLevelRow, WOODCUTTING_TREES.size()> rows;
};

struct GatherTimePlan {
  WoodcuttingPlanContext context;
  int gatherQuantity = GATHER_QUANTITY_DEFAULT;
  std::int64_t rationsChops = 0;  // chops (and rations) to keep gatherQuantity logs with rations
  std::array<GatherTimeRow, WOODCUTTING_TREES.size()> rows;
};

LogsToLevelCells logsToLevelRowCellValues(const LogsToLevelRow& row, bool inGuild);

LogsToLevelPlan logsToLevelPlan(const WoodcuttingSettings& settings);
GatherTimePlan gatherTimePlan(const WoodcuttingSettings& settings);

}  // namespace harthwick::woodcutting
