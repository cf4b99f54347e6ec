// Strategy rows: what each alloy the foundry accepts in a band would cost and take.
#include <algorithm>

#include "harthwick/smithing/foundry_planner.hpp"
#include "smithing/numbers.hpp"

namespace harthwick::smithing {

namespace {

// Bars of one class for a number of swords: odd units are 1-bar items, mandatory units 2-bar items.
std::int64_t classBars(const BarSplit& split, DemandClass demandClass, std::int64_t swords) {
  // Flexible leaves the switch and is counted in plain bars; the other two classes count units.
  // With 3 mandatory units per sword, 10 swords need 3 * 10 * 2 = 60 bars.
  switch (demandClass) {
    case DemandClass::Odd:
      return split.oddUnits * swords;
    case DemandClass::MandatoryTwo:
      return split.mandatoryTwoUnits * swords * 2;
    case DemandClass::Flexible:
      break;
  }
  return split.flexibleBars * swords;
}

// Shopping hours for the band's swords, ignoring owned bars; none when some class cannot be bought.
std::optional<double> estimateShoppingHours(const Alloy& alloy, std::int64_t swords, const UnlockState& state,
                                            int secondsPerVisit) {
  // One tally collects the lines of each part and class, and visits are worked out from it once,
  // after the loops.
  ItemTally tally;
  for (const DemandPart& part : alloyPerSwordDemand(alloy)) {
    for (DemandClass demandClass : DEMAND_CLASSES) {
      const std::int64_t bars = classBars(part.split, demandClass, swords);
      // A class the alloy has no use for is skipped, so it cannot make the estimate fail.
      if (bars <= 0) continue;
      const auto allocation = allocateClass(part.metal, demandClass, bars, state);
      // One class that cannot be allocated drops the whole estimate; a partial sum would pass for
      // a complete one.
      if (!allocation) return std::nullopt;
      for (const AllocationLine& line : allocation->lines) addCount(tally, *line.item, line.count);
    }
  }
  const std::int64_t visits = shopVisitTotal(shoppingLines(tally));
  // Seconds become hours: 90 visits of 20 seconds are 1800 seconds, or 0.5 hours.
  return static_cast<double>(visits) * secondsPerVisit / 3600.0;
}

}  // namespace

// Empty only when a metal's deposit level is out of reach. An alloy with poor supply still gets a
// row, without shopping or total hours. The row keeps a pointer to the alloy, which must outlive
// it.
std::optional<StrategyRow> strategyRowForAlloy(const Band& band, const Alloy& alloy, const StrategyOptions& options) {
  // A band that starts below the foundry's minimum level is judged at that minimum.
  const int level = std::max(band.fromLevel, FOUNDRY_MIN_LEVEL);
  if (adjustedDepositLevel(alloy.a, options.grog) > level) return std::nullopt;
  if (alloy.b && adjustedDepositLevel(*alloy.b, options.grog) > level) return std::nullopt;

  const UnlockState& state = options.unlockState;
  const std::int64_t bandXp = std::max<std::int64_t>(0, band.endXp - band.startXp);
  StrategyRow row;
  row.alloy = &alloy;
  row.quality = swordQuality(options.mouldScore, alloy.score, options.mistakes);
  row.xpPerSword = xpPerSwordForQuality(row.quality);
  row.handInXp = handInXp(row.quality);
  // Rounds up to whole swords: 1000 XP at 300 per sword gives 1299 / 300 = 4. An empty band gives
  // 0 without dividing.
  row.swords = bandXp == 0 ? 0 : (bandXp + row.xpPerSword - 1) / row.xpPerSword;
  row.materialGp = materialGpPerSword(alloy, state);
  row.commissionGp = 2 * row.handInXp;
  row.netGp = row.commissionGp - row.materialGp;
  AlloySupply supply = alloySupply(alloy, state);
  row.supplyOk = supply.supplyOk;
  row.missingUnlockHint = std::move(supply.missingUnlockHint);
  row.hours = static_cast<double>(row.swords) / swordsPerHourForScore(alloy.score);
  if (row.supplyOk) {
    row.shoppingHours = estimateShoppingHours(alloy, row.swords, state, clampSecondsPerVisit(options.secondsPerVisit));
    if (row.shoppingHours) row.totalHours = row.hours + *row.shoppingHours;
  }
  return row;
}

std::vector<StrategyRow> suggestStrategiesForBand(const Band& band, const StrategyOptions& options) {
  std::vector<StrategyRow> rows;
  for (const Alloy& alloy : ALLOYS)
    if (auto row = strategyRowForAlloy(band, alloy, options)) rows.push_back(std::move(*row));
  return rows;
}

double xpPerHourOf(const StrategyRow& row) {
  return static_cast<double>(row.xpPerSword) * swordsPerHourForScore(row.alloy ? row.alloy->score : 0);
}

std::vector<StrategyRow> sortRows(std::vector<StrategyRow> rows, SortBy sortBy) {
  // Stable, so rows with equal keys keep the order they came in.
  std::stable_sort(rows.begin(), rows.end(), [sortBy](const StrategyRow& a, const StrategyRow& b) {
    switch (sortBy) {
      case SortBy::NetGp:
        return a.netGp > b.netGp;
      case SortBy::XpPerHour:
        return xpPerHourOf(a) > xpPerHourOf(b);
      case SortBy::TotalCost:
        break;
    }
    // Cheapest first, unlike the other two orders, and for the whole band: 10 swords at 500 gp
    // come before 20 at 300.
    return a.materialGp * a.swords < b.materialGp * b.swords;
  });
  return rows;
}

// On a tie the earlier row wins. The result points into the caller's rows and is null when none
// has its supply.
const StrategyRow* bestNetRow(std::span<const StrategyRow> rows) {
  const StrategyRow* best = nullptr;
  for (const StrategyRow& row : rows)
    if (row.supplyOk && (!best || row.netGp > best->netGp)) best = &row;
  return best;
}

}  // namespace harthwick::smithing
