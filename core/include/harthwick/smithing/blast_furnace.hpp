// The Blast Furnace loop: rates of a bar under the ironman penalty, the plan of a
// bar to a target level, the rate table rows and the figures its cards show.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "harthwick/smithing/blast_furnace_data.hpp"
#include "harthwick/smithing/settings.hpp"

namespace harthwick::smithing {

struct BlastFurnaceOptions {
  double penaltyPercent = DEFAULT_PENALTY;
  bool coalBag = false;
  bool gauntlets = false;
  bool charos = false;
  double currentLevelForForeman = 1;
};

// Per hour means per hour of the whole buy-and-smelt loop.
struct BarRates {
  int penaltyPercent = DEFAULT_PENALTY;  // the penalty actually used
  double effectiveBuyRate = 0;
  double effectiveSmeltRate = 0;
  int oresPerBar = 0;
  double xpPerBar = 0;
  std::int64_t barsPerHour = 0;
  double xpPerHour = 0;
  std::int64_t oreGpPerBar = 0;
  std::int64_t oreGpPerHour = 0;
  double buyShare = 0;
  double smeltShare = 0;
};

struct OreLine {
  std::string_view oreId;
  std::string_view name;
  std::int64_t count = 0;
  std::int64_t gp = 0;
};

struct BarPlan {
  BarRates rates;
  std::int64_t neededXp = 0;
  std::int64_t bars = 0;
  std::vector<OreLine> ores;
  std::int64_t oreGp = 0;
  double hours = 0;
  std::int64_t cofferGp = 0;
  double hoursBelow60 = 0;
  std::int64_t foremanGp = 0;
  std::int64_t totalGp = 0;
};

struct BlastFurnaceRow {
  const BlastFurnaceBar* bar = nullptr;
  BarRates rates;
  BarPlan plan;
  bool eligible = false;
};

BarRates computeBarRates(const BlastFurnaceBar& bar, const BlastFurnaceOptions& options);
BarPlan computeBarPlan(const BlastFurnaceBar& bar, double currentXp, double targetLevel,
                       const BlastFurnaceOptions& options);

BlastFurnaceOptions blastFurnaceOptionsOf(const SmithingSettings& settings);
// One row per bar, highest XP per hour first; equal rates keep table order.
std::vector<BlastFurnaceRow> computeBlastFurnaceRows(const SmithingSettings& settings);

// What the rate table and the shopping list show beyond the row itself.
struct BlastFurnaceCardFigures {
  std::int64_t totalGpPerHour = 0;      // ore + coffer + the foreman fee at the current level
  std::optional<double> gpPerXp;        // none when the row makes no XP
  std::int64_t baseSmeltRate = 0;       // the smelt rate before the penalty
  int buyPercent = 0;                   // share of the loop spent buying
  int smeltPercent = 0;                 // 100 - buyPercent
  std::vector<std::int64_t> oreWorlds;  // world hops per ore line of the plan
};
BlastFurnaceCardFigures blastFurnaceCardFigures(const BlastFurnaceRow& row, const SmithingSettings& settings);

// The penalty factor f = 1 - penalty / 100 of the rates (0.5..1).
double penaltyFactor(int penaltyPercent);

}  // namespace harthwick::smithing
