/*
 * Turns a bar's data and the user's options into hourly rates, a plan up to the target level, and
 * figures for display. computeBarRates is the base: it scales both speeds by the penalty and fits
 * buying and smelting into one loop, and computeBarPlan multiplies those rates out to bars, ores,
 * hours and fees. The rows do this for the whole bar table with one shared set of options, and the
 * card figures are derived from a finished row. Nothing is stored between calls.
 */
#include "harthwick/smithing/blast_furnace.hpp"

#include <algorithm>
#include <cmath>

#include "harthwick/xp.hpp"
#include "smithing/numbers.hpp"

namespace harthwick::smithing {

double penaltyFactor(int penaltyPercent) { return 1.0 - penaltyPercent / 100.0; }

BarRates computeBarRates(const BlastFurnaceBar& bar, const BlastFurnaceOptions& options) {
  BarRates rates;
  rates.penaltyPercent =
      static_cast<int>(clampInteger(options.penaltyPercent, PENALTY_MIN, PENALTY_MAX, DEFAULT_PENALTY));
  const double f = penaltyFactor(rates.penaltyPercent);
  rates.effectiveBuyRate = ORE_BUY_RATE * f;

  double baseSmeltRate = bar.smeltRate;
  // Gauntlets win over the coal bag when both are on, but a bar with no gauntlet rate can still
  // get its coal bag rate.
  if (options.gauntlets && bar.smeltRateWithGauntlets) {
    baseSmeltRate = *bar.smeltRateWithGauntlets;
  } else if (options.coalBag && bar.smeltRateCoalBag) {
    baseSmeltRate = *bar.smeltRateCoalBag;
  }
  rates.effectiveSmeltRate = baseSmeltRate * f;
  rates.xpPerBar = options.gauntlets && bar.xpWithGauntlets ? *bar.xpWithGauntlets : bar.xpPerBar;

  for (const Ore& ore : bar.ores) {
    rates.oresPerBar += ore.perBar;
    rates.oreGpPerBar += static_cast<std::int64_t>(ore.perBar) * ore.price;
  }

  // Buying and smelting take turns, so their times per bar add up.
  const double buyHoursPerBar = rates.oresPerBar / rates.effectiveBuyRate;
  const double smeltHoursPerBar = 1.0 / rates.effectiveSmeltRate;
  const double loopHoursPerBar = buyHoursPerBar + smeltHoursPerBar;
  // XP and gold per hour build on this floored figure: 0.001 h of buying plus 0.0005 h of smelting
  // gives 1 / 0.0015 = 666.67, so 666 bars.
  rates.barsPerHour = toInt(std::floor(1.0 / loopHoursPerBar));
  rates.xpPerHour = finiteOrZero(static_cast<double>(rates.barsPerHour) * rates.xpPerBar);
  rates.oreGpPerHour = rates.barsPerHour * rates.oreGpPerBar;
  rates.buyShare = finiteOrZero(buyHoursPerBar / loopHoursPerBar);
  rates.smeltShare = finiteOrZero(smeltHoursPerBar / loopHoursPerBar);
  return rates;
}

BarPlan computeBarPlan(const BlastFurnaceBar& bar, double currentXp, double targetLevel,
                       const BlastFurnaceOptions& options) {
  BarPlan plan;
  plan.rates = computeBarRates(bar, options);
  const BarRates& rates = plan.rates;
  const double fromXp = clampInteger(currentXp, 0, xp::XP_INPUT_MAX, 0);
  const double target = clampInteger(targetLevel, 1, xp::MAX_LEVEL, 1);
  const double foremanLevel = clampInteger(options.currentLevelForForeman, 1, xp::MAX_LEVEL, 1);

  plan.neededXp = toInt(std::max(0.0, static_cast<double>(xp::xpForLevel(target)) - fromXp));
  // The last bar is counted whole: 1,000 XP at 30 XP a bar needs ceil(33.3) = 34 bars. A bar
  // without XP plans none, which also avoids a division by zero.
  plan.bars = rates.xpPerBar == 0 ? 0 : toInt(std::ceil(plan.neededXp / rates.xpPerBar));
  for (const Ore& ore : bar.ores) {
    const std::int64_t count = plan.bars * ore.perBar;
    plan.ores.push_back({ore.oreId, ore.name, count, count * ore.price});
    plan.oreGp += count * ore.price;
  }
  // Hours follow from XP and the whole-bar hourly rate, not from the bar count.
  plan.hours = rates.xpPerHour == 0 ? 0 : finiteOrZero(plan.neededXp / rates.xpPerHour);
  plan.cofferGp = toInt(roundHalfUp(plan.hours * COFFER_GP_PER_HOUR));

  // The foreman is charged up to the free level or the target, whichever comes first; XP already
  // past that point gives 0, not negative hours.
  const double xpBelowFreeLevel =
      std::max(0.0, static_cast<double>(xp::xpForLevel(std::min<double>(FOREMAN_FREE_LEVEL, target))) - fromXp);
  plan.hoursBelow60 =
      foremanLevel >= FOREMAN_FREE_LEVEL || rates.xpPerHour == 0 ? 0 : finiteOrZero(xpBelowFreeLevel / rates.xpPerHour);
  const int foremanRate = options.charos ? FOREMAN_GP_PER_HOUR_CHAROS : FOREMAN_GP_PER_HOUR;
  plan.foremanGp = toInt(roundHalfUp(plan.hoursBelow60 * foremanRate));
  plan.totalGp = plan.oreGp + plan.cofferGp + plan.foremanGp;
  return plan;
}

BlastFurnaceOptions blastFurnaceOptionsOf(const SmithingSettings& settings) {
  return {static_cast<double>(settings.blastFurnacePenalty), settings.blastFurnaceCoalBag,
          settings.blastFurnaceGauntlets, settings.blastFurnaceCharos,
          static_cast<double>(currentSmithingLevel(settings))};
}

std::vector<BlastFurnaceRow> computeBlastFurnaceRows(const SmithingSettings& settings) {
  const BlastFurnaceOptions options = blastFurnaceOptionsOf(settings);
  const double currentXp = static_cast<double>(smithingCurrentXp(settings));
  const int level = currentSmithingLevel(settings);
  std::vector<BlastFurnaceRow> rows;
  rows.reserve(BLAST_FURNACE_BARS.size());
  for (const auto& bar : BLAST_FURNACE_BARS) {
    BarPlan plan = computeBarPlan(bar, currentXp, settings.levels.targetLevel, options);
    const BarRates rates = plan.rates;
    rows.push_back({&bar, rates, std::move(plan), level >= bar.level});
  }
  // Bars with equal XP per hour keep the table's order. Bars above the user's level stay in the
  // list and are merely flagged.
  std::stable_sort(rows.begin(), rows.end(), [](const BlastFurnaceRow& a, const BlastFurnaceRow& b) {
    return a.rates.xpPerHour > b.rates.xpPerHour;
  });
  return rows;
}

BlastFurnaceCardFigures blastFurnaceCardFigures(const BlastFurnaceRow& row, const SmithingSettings& settings) {
  BlastFurnaceCardFigures figures;
  const BarRates& rates = row.rates;
  figures.totalGpPerHour = rates.oreGpPerHour + COFFER_GP_PER_HOUR + foremanGpPerHour(settings);
  if (rates.xpPerHour != 0) figures.gpPerXp = finiteOrZero(figures.totalGpPerHour / rates.xpPerHour);
  // Dividing by the same factor takes the penalty back out, and rounding removes the
  // floating-point residue.
  figures.baseSmeltRate = toInt(roundHalfUp(rates.effectiveSmeltRate / penaltyFactor(rates.penaltyPercent)));
  figures.buyPercent = static_cast<int>(roundHalfUp(100 * rates.buyShare));
  // Taken as the complement, because rounding both shares separately could add up to 101.
  figures.smeltPercent = 100 - figures.buyPercent;
  for (const OreLine& line : row.plan.ores) {
    // Integer division rounded up: with a stock of 100 per world, 250 ores need (250 + 99) / 100 =
    // 3 worlds.
    figures.oreWorlds.push_back((line.count + ORDAN_STOCK_PER_WORLD - 1) / ORDAN_STOCK_PER_WORLD);
  }
  return figures;
}

}  // namespace harthwick::smithing
