// The Giants' Foundry plan: the picked bands simulated, owned bars deducted, every
// class bought, and everything added up per band, in aggregate and in totals.
#include <algorithm>

#include "harthwick/smithing/foundry_planner.hpp"
#include "harthwick/xp.hpp"
#include "smithing/numbers.hpp"

namespace harthwick::smithing {

namespace {

// Demand of one part for a band, in units of each class.
struct PartDemand {
  std::int64_t oddUnits = 0;
  // Counts two-bar items, not bars.
  std::int64_t twoUnits = 0;
  std::int64_t flexibleBars = 0;
};

// Owned bars go to the earliest demand first and never twice; a last odd bar that
// fits no remaining demand stays in the pool.
PartDemand deductOwnedBars(PartDemand demand, std::int64_t& pool) {
  // A pool of 8 against 1 odd bar, 2 two-bar items and 4 flexible bars gives 1, then 2 items (4
  // bars), then 2 of the remaining 3. One bar stays in the pool and 2 flexible bars are left to
  // buy.
  const std::int64_t odd = std::min(pool, demand.oddUnits);
  pool -= odd;
  const std::int64_t pairs = std::min(pool / 2, demand.twoUnits);
  pool -= 2 * pairs;
  // Taking an even number keeps the remaining flexible demand even, so that 2-bar items can still
  // fill it exactly.
  const std::int64_t flexible = std::min(2 * (pool / 2), demand.flexibleBars);
  pool -= flexible;
  return {demand.oddUnits - odd, demand.twoUnits - pairs, demand.flexibleBars - flexible};
}

// The plan of options in range: the settings' load rules, or computeFoundryPlan, hold them there.
FoundryPlanResult planInRange(std::int64_t currentXp, int targetLevel, const StrategyOptions& strategy,
                              std::array<std::int64_t, METAL_COUNT> pool,
                              const std::array<const Alloy*, BAND_COUNT>& selections) {
  FoundryPlanResult result;
  const std::vector<Band> bands = planBands(currentXp, targetLevel, strategy.grog);

  std::vector<std::optional<StrategyRow>> rows(bands.size());
  // Zero tells simulateSelectedBands that the band has no usable pick, which also breaks the XP
  // carry there.
  std::vector<std::int64_t> xpPerSword(bands.size(), 0);
  for (std::size_t i = 0; i < bands.size(); ++i) {
    const auto band = bandIndexByKey(bands[i].key);
    const Alloy* pick = band ? selections[*band] : nullptr;
    if (!pick) continue;
    rows[i] = strategyRowForAlloy(bands[i], *pick, strategy);  // none: the band does not accept the alloy
    if (rows[i]) xpPerSword[i] = rows[i]->xpPerSword;
  }
  // Needs the XP per sword of all bands first, because the overshoot of one band shifts the start
  // of the next.
  const auto simulated = simulateSelectedBands(bands, xpPerSword);

  PlanTotals& totals = result.totals;
  ItemTally allBands;
  for (std::size_t i = 0; i < bands.size(); ++i) {
    PlanBand planBand{bands[i], std::nullopt};
    // A band without a plan is still listed with its planned range, so the result covers the full
    // way to the target.
    if (!rows[i] || !simulated[i]) {
      result.bands.push_back(planBand);
      continue;
    }
    const StrategyRow& row = *rows[i];
    const std::int64_t swords = simulated[i]->swords;
    const double hours = static_cast<double>(swords) / swordsPerHourForScore(row.alloy->score);
    // The simulated bounds replace the planned ones, since they include the XP carried in and the
    // overshoot.
    planBand.band.startXp = simulated[i]->startXp;
    planBand.band.endXp = simulated[i]->endXp;
    planBand.suggestion = row;
    planBand.suggestion->swords = swords;
    planBand.suggestion->hours = hours;
    // The row's total belonged to its old sword count, so it is cleared and rebuilt only where
    // shopping hours are known.
    planBand.suggestion->totalHours.reset();
    if (row.shoppingHours) planBand.suggestion->totalHours = hours + *row.shoppingHours;
    result.bands.push_back(std::move(planBand));

    totals.xp += swords * row.xpPerSword;
    totals.swords += swords;
    totals.hours += hours;
    totals.commissionGp += swords * row.commissionGp;
    totals.reputation += swords * row.quality;

    ItemTally bandTally;
    for (const DemandPart& part : alloyPerSwordDemand(*row.alloy)) {
      // A reference, so bars used up here are gone for the bands that follow.
      auto& metalPool = pool[metalIndex(part.metal)];
      // The split is made per sword and then multiplied, not made on the sum: ten swords of 7 bars
      // need 10 odd bars, 10 two-bar items and 40 flexible bars, whereas 70 bars split at once
      // would show no odd bar.
      const PartDemand remaining = deductOwnedBars(
          {part.split.oddUnits * swords, part.split.mandatoryTwoUnits * swords, part.split.flexibleBars * swords},
          metalPool);
      // allocateClass expects bars, hence the doubling of the two-bar items.
      const std::pair<DemandClass, std::int64_t> classes[] = {{DemandClass::Odd, remaining.oddUnits},
                                                              {DemandClass::MandatoryTwo, 2 * remaining.twoUnits},
                                                              {DemandClass::Flexible, remaining.flexibleBars}};
      for (const auto& [demandClass, bars] : classes) {
        if (bars <= 0) continue;
        const auto allocation = allocateClass(part.metal, demandClass, bars, strategy.unlockState);
        if (!allocation) continue;  // no shop supplies it: nothing is bought
        for (const AllocationLine& line : allocation->lines) addCount(bandTally, *line.item, line.count);
        // Surplus bars from a purchase are reported as leftovers and do not return to the pool, so
        // later bands do not draw on them.
        if (allocation->overshootBars > 0) result.leftovers[metalIndex(part.metal)] += allocation->overshootBars;
      }
    }
    BandShopping shopping{bands[i].key, shoppingLines(bandTally)};
    for (const ShoppingLine& line : shopping.lines) {
      totals.materialGp += line.gp;
      addCount(allBands, *line.item, line.count);
    }
    result.shoppingByBand.push_back(std::move(shopping));
  }
  // Owned bars that no band used count as leftovers too.
  for (std::size_t m = 0; m < METAL_COUNT; ++m) result.leftovers[m] += pool[m];

  result.shoppingTotal = shoppingLines(allBands);
  // Visits come from the merged tally, not from adding up the bands: with a stock of 10, needs of
  // 4 and 5 in two bands are 1 visit for 9 items instead of 2.
  totals.shoppingVisits = shopVisitTotal(result.shoppingTotal);
  totals.shoppingHours = static_cast<double>(totals.shoppingVisits) * strategy.secondsPerVisit / 3600.0;
  totals.totalHours = totals.hours + totals.shoppingHours;
  // Visit costs steer the choice of shop in allocateClass but are not money spent, so they stay
  // out of the net.
  totals.netGp = totals.commissionGp - totals.materialGp;
  return result;
}

}  // namespace

// Brings raw input into range before planning, because planInRange does no clamping of its own.
// Selections pass through unchecked here; a class that no open shop supplies is then left
// unbought.
FoundryPlanResult computeFoundryPlan(const PlanOptions& raw) {
  StrategyOptions strategy;
  strategy.mouldScore = clampInteger(raw.mouldScore, MOULD_SCORE_MIN, MOULD_SCORE_MAX, MOULD_SCORE_MIN);
  strategy.mistakes = clampInteger(raw.mistakes, 0, MISTAKES_MAX, 0);
  strategy.grog = raw.grog;
  strategy.unlockState = {raw.unlocks, raw.includeTierC};
  strategy.secondsPerVisit = clampSecondsPerVisit(raw.secondsPerVisit);
  std::array<std::int64_t, METAL_COUNT> pool{};
  for (std::size_t m = 0; m < METAL_COUNT; ++m) pool[m] = toInt(clampInteger(raw.ownedBars[m], 0, OWNED_BARS_MAX, 0));
  return planInRange(toInt(clampInteger(raw.currentXp, 0, xp::XP_INPUT_MAX, 0)),
                     static_cast<int>(clampInteger(raw.targetLevel, 1, xp::MAX_LEVEL, 1)), strategy, pool,
                     raw.selections);
}

StrategyOptions strategyOptionsOf(const SmithingSettings& settings) {
  return {static_cast<double>(mouldScoreOf(settings)), static_cast<double>(settings.mistakes), settings.grog,
          unlockStateOf(settings), static_cast<double>(settings.secondsPerVisit)};
}

SettingsPlan planFromSettings(const SmithingSettings& settings) {
  std::array<std::int64_t, METAL_COUNT> pool{};
  // A metal with no amount entered counts as 0 owned bars.
  for (std::size_t m = 0; m < METAL_COUNT; ++m) pool[m] = settings.ownedBars[m].value_or(0);

  const UnlockState state = unlockStateOf(settings);
  std::array<const Alloy*, BAND_COUNT> selections{};
  std::array<bool, BAND_COUNT> invalid{};
  for (std::size_t band = 0; band < BAND_COUNT; ++band) {
    const Alloy* pick = settings.selections[band];
    if (!pick) continue;
    // Unlike computeFoundryPlan, this entry drops picks that cannot be sourced, so they add no
    // swords, XP or commission to the totals.
    if (alloySupply(*pick, state).supplyOk) {
      selections[band] = pick;
    } else {
      invalid[band] = true;  // left out of the plan, but kept in the settings
    }
  }

  SettingsPlan plan{planInRange(smithingCurrentXp(settings), settings.levels.targetLevel, strategyOptionsOf(settings),
                                pool, selections),
                    {}};
  // Walks the planned bands, so a dropped pick is reported only if its band lies between the
  // current XP and the target.
  for (const PlanBand& band : plan.result.bands) {
    const auto at = bandIndexByKey(band.band.key);
    if (at && invalid[*at]) plan.invalidSelections.push_back(band.band.key);
  }
  return plan;
}

}  // namespace harthwick::smithing
