/*
 * Pins the blast furnace figures for each bar: hourly rates, the plan from a current level to a
 * target, and the costs that follow from them. Some tests take the whole route, from settings
 * through computeBlastFurnaceRows to a row, which then goes with the same settings into
 * blastFurnaceCardFigures. Others call the rate and plan functions directly, where one option or
 * one bad input matters. Expected numbers are partly fixed literals and partly worked out again
 * from the XP table.
 */
#include "harthwick/smithing/blast_furnace.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "harthwick/xp.hpp"

namespace harthwick::smithing {
namespace {

double round1(double x) { return std::round(x * 10) / 10; }
double round2(double x) { return std::round(x * 100) / 100; }

// The result refers into the caller's vector, so that vector must outlive it. An unknown id
// throws, which fails the test instead of handing back a wrong row.
const BlastFurnaceRow& rowOf(const std::vector<BlastFurnaceRow>& rows, std::string_view id) {
  for (const auto& row : rows)
    if (row.bar->id == id) return row;
  throw std::runtime_error("no row");
}

TEST(BlastFurnace, DefaultsTableInXpOrder) {
  struct Expected {
    const char* id;
    std::int64_t barsPerHour;
    double xpPerHour;
    std::int64_t totalGpPerHour;
    double gpPerXp;
    double hours;
    std::int64_t totalGp;
    bool eligible;
  };
  // Rows come in falling XP per hour, whether or not the bar is eligible yet. Iron's hourly cost
  // adds up as 2,901 bars x 25 gp of ore + 72,000 for the coffer + 15,000 for the foreman =
  // 159,525.
  const Expected expected[] = {
      {"gold", 2901, 65272.5, 739725, 11.33, 11.3, 8225671, false},
      {"silver", 2901, 39743.7, 411912, 10.36, 18.5, 7444920, false},
      {"iron", 2901, 36262.5, 159525, 4.40, 20.3, 3042474, true},
      {"mithril", 958, 28740, 448166, 15.59, 25.6, 11223006, false},
      {"steel", 1447, 25322.5, 220124, 8.69, 29.0, 6116376, false},
      {"bronze", 1447, 8971.4, 98576, 10.99, 82.0, 7302810, true},
  };
  const SmithingSettings settings;
  const auto rows = computeBlastFurnaceRows(settings);
  ASSERT_EQ(rows.size(), std::size(expected));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto& row = rows[i];
    const auto& want = expected[i];
    SCOPED_TRACE(want.id);
    const auto figures = blastFurnaceCardFigures(row, settings);
    EXPECT_EQ(row.bar->id, want.id);
    EXPECT_EQ(row.rates.barsPerHour, want.barsPerHour);
    EXPECT_DOUBLE_EQ(round1(row.rates.xpPerHour), want.xpPerHour);
    EXPECT_EQ(figures.totalGpPerHour, want.totalGpPerHour);
    ASSERT_TRUE(figures.gpPerXp);
    EXPECT_DOUBLE_EQ(round2(*figures.gpPerXp), want.gpPerXp);
    EXPECT_DOUBLE_EQ(round1(row.plan.hours), want.hours);
    EXPECT_EQ(row.plan.totalGp, want.totalGp);
    EXPECT_EQ(row.eligible, want.eligible);
  }
}

TEST(BlastFurnace, IronShoppingListAtTheDefaults) {
  const SmithingSettings settings;
  const auto rows = computeBlastFurnaceRows(settings);
  const auto& iron = rowOf(rows, "iron");
  const auto figures = blastFurnaceCardFigures(iron, settings);
  const std::int64_t needed = xp::xpForLevel(70) - xp::xpForLevel(15);
  // 735,216 XP at 12.5 a bar is 58,817.28, rounded up to 58,818 because only whole bars are
  // smelted.
  const auto bars = static_cast<std::int64_t>(std::ceil(needed / 12.5));
  EXPECT_EQ(iron.plan.neededXp, needed);
  EXPECT_EQ(iron.plan.bars, bars);
  ASSERT_EQ(iron.plan.ores.size(), 1u);
  EXPECT_EQ(iron.plan.ores[0].count, bars);
  EXPECT_EQ(iron.plan.ores[0].gp, 25 * bars);
  EXPECT_EQ(figures.oreWorlds, std::vector<std::int64_t>{589});
  EXPECT_EQ(iron.plan.cofferGp, std::llround(72000 * iron.plan.hours));
  // The foreman is paid for the hours up to level 60, about 7.48 of 20.27 here, while the coffer
  // runs for the whole time. Ore 1,470,450 + coffer 1,459,788 + foreman 112,236 gives the total of
  // 3,042,474.
  const double hoursTo60 = (xp::xpForLevel(60) - xp::xpForLevel(15)) / iron.rates.xpPerHour;
  EXPECT_EQ(iron.plan.foremanGp, std::llround(15000 * hoursTo60));
  EXPECT_EQ(iron.plan.totalGp, 3042474);
  EXPECT_EQ(figures.baseSmeltRate, 6325);
  EXPECT_EQ(iron.rates.effectiveBuyRate, 6800);
  EXPECT_DOUBLE_EQ(penaltyFactor(iron.rates.penaltyPercent), 0.8);
  // Shares of the time spent on one bar: 1/6,800 hour of buying against 1/5,060 of smelting (6,325
  // x 0.8) is 42.7 to 57.3 percent.
  EXPECT_EQ(figures.buyPercent, 43);
  EXPECT_EQ(figures.smeltPercent, 57);
}

TEST(BlastFurnace, SilverXpIsCountedInTenths) {
  const auto rows = computeBlastFurnaceRows(SmithingSettings{});
  const auto& silver = rowOf(rows, "silver");
  EXPECT_DOUBLE_EQ(silver.rates.xpPerBar, 13.7);
  EXPECT_EQ(silver.plan.bars, 53666);  // ceil((737,627 - 2,411) / 13.7)
  ASSERT_EQ(silver.plan.ores.size(), 1u);
  EXPECT_EQ(silver.plan.ores[0].count, 53666);
  EXPECT_EQ(silver.plan.ores[0].gp, 53666 * 112);
}

TEST(BlastFurnace, GauntletsAndPenalty) {
  const auto& gold = *blastFurnaceBarById("gold");
  struct Case {
    double penalty;
    bool gauntlets;
    std::int64_t barsPerHour;
    double xpPerBar;
  };
  // The penalty slows buying and smelting alike. 73.9 gives the same 1,813 bars as 50, where the
  // penalty is capped, and gauntlets trade a slower smelt for 56.2 XP a bar instead of 22.5.
  const Case cases[] = {
      {20, true, 2841, 56.2},    {0, true, 3551, 56.2}, {0, false, 3626, 22.5},  // 1 / (1/8500 + 1/6325)
      {50, false, 1813, 22.5},   // every rate halved before the rounding down
      {NAN, false, 2901, 22.5},  // not a number: the default penalty
      {73.9, false, 1813, 22.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.penalty);
    const auto rates = computeBarRates(gold, {c.penalty, false, c.gauntlets, false, 1});
    EXPECT_EQ(rates.barsPerHour, c.barsPerHour);
    EXPECT_DOUBLE_EQ(rates.xpPerBar, c.xpPerBar);
    // XP per hour is built on the whole bars left after rounding down: 2,901 x 22.5 = 65,272.5.
    EXPECT_DOUBLE_EQ(rates.xpPerHour, c.barsPerHour * c.xpPerBar);
  }
}

TEST(BlastFurnace, CoalBagSpeedsUpOnlyCoalHungryBars) {
  for (const auto& bar : BLAST_FURNACE_BARS) {
    SCOPED_TRACE(bar.id);
    const auto without = computeBarRates(bar, {20, false, false, false, 1});
    const auto with = computeBarRates(bar, {20, true, false, false, 1});
    if (bar.id == "steel" || bar.id == "mithril") {
      EXPECT_GT(with.barsPerHour, without.barsPerHour);
      EXPECT_GT(with.xpPerHour, without.xpPerHour);
    } else {
      EXPECT_EQ(with.barsPerHour, without.barsPerHour);
    }
  }
  EXPECT_DOUBLE_EQ(computeBarRates(*blastFurnaceBarById("steel"), {20, true, false, false, 1}).effectiveSmeltRate,
                   5050 * 0.8);
}

TEST(BlastFurnace, ForemanIsPaidOnlyBelowSixty) {
  SmithingSettings settings;
  settings.levels.currentLevel = 55;
  settings.levels.targetLevel = 65;
  const auto rows = computeBlastFurnaceRows(settings);
  const auto& gold = rowOf(rows, "gold");
  const std::int64_t needed = xp::xpForLevel(65) - xp::xpForLevel(55);
  EXPECT_EQ(gold.plan.neededXp, needed);
  EXPECT_EQ(gold.plan.bars, static_cast<std::int64_t>(std::ceil(needed / 22.5)));
  // Hours come from the XP still needed, not from the rounded-up bar count: 282,792 / 65,272.5 =
  // 4.33.
  EXPECT_DOUBLE_EQ(gold.plan.hours, needed / 65272.5);
  EXPECT_DOUBLE_EQ(round1(gold.plan.hours), 4.3);
  const double hoursBelow60 = (xp::xpForLevel(60) - xp::xpForLevel(55)) / 65272.5;
  EXPECT_DOUBLE_EQ(gold.plan.hoursBelow60, hoursBelow60);
  EXPECT_EQ(gold.plan.foremanGp, std::llround(15000 * hoursBelow60));
  EXPECT_TRUE(gold.eligible);

  settings.blastFurnaceCharos = true;
  EXPECT_EQ(rowOf(computeBlastFurnaceRows(settings), "gold").plan.foremanGp, std::llround(7500 * hoursBelow60));
}

TEST(BlastFurnace, FromLevelSixtyTheHourlyCostDropsTheForemanFee) {
  for (bool charos : {false, true}) {
    SmithingSettings below;
    below.levels.currentLevel = 59;
    below.blastFurnaceCharos = charos;
    SmithingSettings above = below;
    above.levels.currentLevel = 60;
    // Copies, not references: the vector that rowOf searches is a temporary, gone at the end of
    // the statement.
    const auto rowBelow = rowOf(computeBlastFurnaceRows(below), "iron");
    const auto rowAbove = rowOf(computeBlastFurnaceRows(above), "iron");
    EXPECT_EQ(blastFurnaceCardFigures(rowBelow, below).totalGpPerHour -
                  blastFurnaceCardFigures(rowAbove, above).totalGpPerHour,
              charos ? 7500 : 15000);
    EXPECT_EQ(rowAbove.plan.foremanGp, 0);
    EXPECT_EQ(rowAbove.plan.hoursBelow60, 0);
  }
}

TEST(BlastFurnace, TargetAlreadyReachedPlansNothing) {
  SmithingSettings settings;
  settings.levels.currentLevel = 70;
  settings.levels.targetLevel = 50;
  for (const auto& row : computeBlastFurnaceRows(settings)) {
    EXPECT_EQ(row.plan.neededXp, 0);
    EXPECT_EQ(row.plan.bars, 0);
    EXPECT_EQ(row.plan.hours, 0);
    EXPECT_EQ(row.plan.totalGp, 0);
    // Rates do not depend on the gap between the levels, so they stay positive while the plan is
    // empty. A target below the current level counts as zero XP, not as a negative amount.
    EXPECT_GT(row.rates.xpPerHour, 0);
  }
}

TEST(BlastFurnace, PlanClampsItsInputs) {
  const auto& iron = *blastFurnaceBarById("iron");
  const BlastFurnaceOptions options;
  // NaN and negative XP both count as 0, and 2.9 is cut to level 2, which starts at 83 XP. A
  // target over 99 is held at 99, and XP already past the target needs nothing.
  EXPECT_EQ(computeBarPlan(iron, NAN, 2, options).neededXp, 83);
  EXPECT_EQ(computeBarPlan(iron, -50, 2.9, options).neededXp, 83);
  EXPECT_EQ(computeBarPlan(iron, 0, 500, options).neededXp, xp::xpForLevel(99));
  EXPECT_EQ(computeBarPlan(iron, 3e9, 99, options).neededXp, 0);
}

}  // namespace
}  // namespace harthwick::smithing
