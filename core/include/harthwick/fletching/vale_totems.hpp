// Vale Totems: per-log data, run timings and the model of Fletching XP per
// hour with banked logs or logs chopped during the activity. Never fails:
// inputs are clamped, non-finite results are 0.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "harthwick/woodcutting/data.hpp"

namespace harthwick::fletching {

struct ValeTotemLog {
  std::string_view id;  // also a tree id of the woodcutting success chances
  std::string_view name;
  int fletchingLevel;
  double xpPerTotem;
  std::string_view decorationItemName;  // four per totem
  double decorationItemXp;
  int woodcuttingLevel;
  double woodcuttingXpPerLog;
  bool choppableInValley;
};

inline constexpr std::array<ValeTotemLog, 6> VALE_TOTEM_LOGS{{
    {"oak", "Oak logs", 20, 254.8, "Oak shortbow (u)", 16.5, 15, 37.5, true},
    {"willow", "Willow logs", 35, 634.4, "Willow shortbow (u)", 33.3, 30, 67.5, true},
    {"maple", "Maple logs", 50, 1007.2, "Maple shortbow (u)", 50, 45, 100, true},
    {"yew", "Yew logs", 65, 1635.2, "Yew shortbow (u)", 67.5, 60, 175, true},
    {"magic", "Magic logs", 80, 3103.6, "Magic shortbow (u)", 83.3, 75, 250, true},
    {"redwood", "Redwood logs", 90, 3787.2, "Hiking staff", 10.5, 90, 380, false},
}};

inline constexpr int TOTEMS_PER_RUN_FULL = 8;
inline constexpr int TOTEMS_PER_RUN_PARTIAL = 5;
inline constexpr int LOGS_PER_TOTEM = 5;
inline constexpr int DECORATIONS_PER_TOTEM = 4;
inline constexpr int RUN_SECONDS_FULL = 270;
inline constexpr int RUN_SECONDS_FULL_WITH_KNIFE = 250;
inline constexpr int RUN_SECONDS_PARTIAL = 180;
inline constexpr int RUN_SECONDS_PARTIAL_WITH_KNIFE = 160;
inline constexpr int BANKING_SECONDS_PER_RUN = 50;
inline constexpr int VALE_TOTEMS_FLETCHING_REQUIREMENT =
    VALE_TOTEM_LOGS.empty() ? 20 : VALE_TOTEM_LOGS.front().fletchingLevel;
// Every log's fletchingLevel in table order, joined by "/".
inline constexpr std::string_view VALE_TOTEMS_UNLOCK_LEVELS_LABEL = "20/35/50/65/80/90";

constexpr const ValeTotemLog* findValeTotemLog(std::string_view id) {
  for (const auto& log : VALE_TOTEM_LOGS) {
    if (log.id == id) return &log;
  }
  return nullptr;
}

struct ValeTotemRateOptions {
  double woodcuttingLevel = woodcutting::WOODCUTTING_LEVEL_DEFAULT;  // NaN stands for "not a number"
  std::string_view axe = woodcutting::AXE_DEFAULT;
  bool logBasket = true;
  bool fletchingKnife = false;
  bool bankedDecorations = false;  // decorations fletched en route in banked mode
};

struct ValeTotemBankedRates {
  int totemsPerRun = 0;
  int logsPerRun = 0;
  int runSeconds = 0;
  double cycleSeconds = 0;
  double runsPerHour = 0;
  double xpPerRun = 0;
  double fletchingXpPerHour = 0;
};

struct ValeTotemSelfSufficientRates : ValeTotemBankedRates {
  bool woodcuttingEligible = false;
  double chopRatePerHour = 0;
  double gatherSecondsPerRun = 0;
  double logsChoppedPerHour = 0;
  double woodcuttingXpPerHour = 0;
};

struct ValeTotemRates {
  ValeTotemBankedRates banked;
  std::optional<ValeTotemSelfSufficientRates> selfSufficient;  // none when the log cannot be chopped in the valley
};

// A figure for each supply mode; the chop-during one is absent with the rates.
template <typename T>
struct BySupplyMode {
  T banked{};
  std::optional<T> selfSufficient;
};

struct ValeTotemsPlanRow {
  const ValeTotemLog* totemLog = nullptr;
  ValeTotemRates rates;
  BySupplyMode<double> hoursToTarget;
  BySupplyMode<std::int64_t> logsToTarget;  // logs consumed by the totems
  bool fletchingEligible = false;
};

enum class SupplyMode { Banked, SelfSufficient };

// The eight figures a table row shows; an empty cell is a dash.
struct ValeTotemCellValues {
  std::optional<double> xpPerRun;
  std::optional<double> cycleSeconds;
  std::optional<double> runsPerHour;
  std::optional<double> fletchingXpPerHour;
  std::optional<double> gatherSecondsPerRun;
  std::optional<double> woodcuttingXpPerHour;
  std::optional<std::int64_t> logsToTarget;
  std::optional<double> hoursToTarget;
};

ValeTotemRates calculateValeTotemRates(const ValeTotemLog& log, const ValeTotemRateOptions& options);

// `currentXp` is the effective current Fletching XP.
ValeTotemsPlanRow valeTotemsPlanRow(const ValeTotemLog& log, double currentXp, double targetLevel,
                                    const ValeTotemRateOptions& options);

ValeTotemCellValues valeTotemRowCellValues(const ValeTotemsPlanRow& row, SupplyMode mode);

}  // namespace harthwick::fletching
