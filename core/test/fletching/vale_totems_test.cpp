/*
 * Pins the Vale Totems model to worked figures, from the rates of one log up to the whole plan and
 * its table cells. Two supply modes are compared throughout: banked logs, and logs chopped during
 * the run, which adds gathering time and Woodcutting XP. Many expectations are written as formulas
 * and compared exactly, so they also fix how a figure is put together.
 */
#include "harthwick/fletching/vale_totems.hpp"

#include <gtest/gtest.h>

#include "harthwick/fletching/settings.hpp"
#include "harthwick/woodcutting/rates.hpp"
#include "harthwick/xp.hpp"
#include "woodcutting/shown.hpp"

namespace harthwick::fletching {
namespace {

using test::shown;

// Dereferences the lookup unchecked, so tests must pass an id that exists.
const ValeTotemLog& log(std::string_view id) { return *findValeTotemLog(id); }

TEST(ValeTotemsPlan, FirstVisitReproducesTheBankedTable) {
  // Default settings stand for a first visit, so changing a default changes this table.
  const auto plan = valeTotemsPlan(FletchingSettings{});
  EXPECT_EQ(plan.currentLevel, 20);
  EXPECT_FALSE(plan.targetReached);
  struct Row {
    std::string_view log;
    double xpPerRun, xpPerHour;
    std::int64_t logs;
    double hours;
    bool eligible;
  };
  // The oak row, traced: a 320-second cycle gives 11.25 runs an hour, and 11.25 * 2038.4 is 22932
  // XP. At 40 logs a run, 104825 logs take about 2620.6 runs, or 232.9 hours.
  const Row table[] = {
      {"oak", 2038.4, 22932, 104825, 232.9, true},   {"willow", 5075.2, 57096, 42102, 93.6, false},
      {"maple", 8057.6, 90648, 26519, 58.9, false},  {"yew", 13081.6, 147168, 16334, 36.3, false},
      {"magic", 24828.8, 279324, 8606, 19.1, false}, {"redwood", 30297.6, 340848, 7053, 15.7, false},
  };
  // An assertion, because the loop uses the same index for both tables.
  ASSERT_EQ(plan.rows.size(), std::size(table));
  for (std::size_t i = 0; i < plan.rows.size(); ++i) {
    const auto& row = plan.rows[i];
    const auto& expected = table[i];
    const auto cells = valeTotemRowCellValues(row, SupplyMode::Banked);
    EXPECT_EQ(row.totemLog->id, expected.log);
    EXPECT_EQ(shown(*cells.xpPerRun, 1), expected.xpPerRun) << expected.log;
    EXPECT_EQ(*cells.cycleSeconds, 320) << expected.log;
    EXPECT_EQ(*cells.runsPerHour, 3600.0 / 320) << expected.log;
    EXPECT_EQ(shown(*cells.fletchingXpPerHour, 0), expected.xpPerHour) << expected.log;
    EXPECT_EQ(*cells.logsToTarget, expected.logs) << expected.log;
    EXPECT_EQ(shown(*cells.hoursToTarget, 1), expected.hours) << expected.log;
    // Banked logs are not chopped, so the gathering cells must be empty rather than 0.
    EXPECT_FALSE(cells.gatherSecondsPerRun.has_value());
    EXPECT_FALSE(cells.woodcuttingXpPerHour.has_value());
    // At level 20 only oak is open, yet locked rows still carry their figures.
    EXPECT_EQ(row.fletchingEligible, expected.eligible) << expected.log;
  }
}

TEST(CalculateValeTotemRates, ChopDuringAddsTheGatherTimeAndAlwaysCountsDecorations) {
  const ValeTotemRateOptions options;  // Woodcutting 75, dragon axe, full run, no knife
  const auto oak = calculateValeTotemRates(log("oak"), options).selfSufficient;
  ASSERT_TRUE(oak.has_value());
  EXPECT_EQ(oak->chopRatePerHour, 1500);  // chance capped at 1
  // 40 logs at 1500 an hour take 40 * 3600 / 1500 = 96 seconds, which on top of the other 270
  // makes the 366 below.
  EXPECT_EQ(oak->gatherSecondsPerRun, 96);
  EXPECT_EQ(oak->cycleSeconds, 366);
  // Eight totems, each with 4 decorations at 16.5 XP: 8 * 320.8 = 2566.4. The options did not ask
  // for decorations; this mode counts them regardless.
  EXPECT_EQ(oak->xpPerRun, 8 * (254.8 + 4 * 16.5));
  EXPECT_EQ(oak->logsChoppedPerHour, 3600.0 / 366 * 40);
  EXPECT_EQ(oak->woodcuttingXpPerHour, oak->logsChoppedPerHour * 37.5);
  EXPECT_TRUE(oak->woodcuttingEligible);

  const auto yew = calculateValeTotemRates(log("yew"), options).selfSufficient;
  // A chance of 40 / 256 gives 234.375 chops an hour, so 40 logs take 614.4 seconds and the cycle
  // 884.4.
  const double yewChops = 1500 * (40.0 / 256);
  EXPECT_EQ(yew->chopRatePerHour, yewChops);
  EXPECT_EQ(yew->gatherSecondsPerRun, 3600 * 40 / yewChops);
  EXPECT_EQ(yew->cycleSeconds, 270 + 3600 * 40 / yewChops);

  // Redwood has no chop-during figures, so the whole result is empty.
  EXPECT_FALSE(calculateValeTotemRates(log("redwood"), options).selfSufficient.has_value());

  ValeTotemRateOptions level99 = options;
  level99.woodcuttingLevel = 99;
  // A higher level raises the chance from 40 to 48 in 256, or 281.25 chops an hour.
  EXPECT_EQ(calculateValeTotemRates(log("yew"), level99).selfSufficient->chopRatePerHour, 1500 * (48.0 / 256));
}

TEST(CalculateValeTotemRates, RunShapesFollowTheBasketAndTheKnife) {
  ValeTotemRateOptions partialKnife;
  partialKnife.logBasket = false;
  partialKnife.fletchingKnife = true;
  // Without the basket a run covers 5 totems at 5 logs each. The cycle is the 160-second run plus
  // 50 seconds.
  const auto partial = calculateValeTotemRates(log("oak"), partialKnife).banked;
  EXPECT_EQ(partial.totemsPerRun, 5);
  EXPECT_EQ(partial.logsPerRun, 25);
  EXPECT_EQ(partial.runSeconds, 160);
  EXPECT_EQ(partial.cycleSeconds, 210);
  EXPECT_EQ(partial.runsPerHour, 3600.0 / 210);
  EXPECT_EQ(partial.xpPerRun, 5 * 254.8);
  EXPECT_EQ(calculateValeTotemRates(log("oak"), partialKnife).selfSufficient->runSeconds, 160);

  ValeTotemRateOptions partialNoKnife;
  partialNoKnife.logBasket = false;
  // The same short run without the knife takes 20 seconds longer.
  EXPECT_EQ(calculateValeTotemRates(log("oak"), partialNoKnife).banked.runSeconds, 180);

  ValeTotemRateOptions fullKnifeDecorations;
  fullKnifeDecorations.fletchingKnife = true;
  fullKnifeDecorations.bankedDecorations = true;
  const auto redwood = calculateValeTotemRates(log("redwood"), fullKnifeDecorations).banked;
  // The full run with the knife and decorations takes 300 seconds, hence exactly 12 runs an hour.
  EXPECT_EQ(redwood.cycleSeconds, 300);
  EXPECT_EQ(redwood.runsPerHour, 12);
  // In banked mode the decorations count because the option is on: 8 * (3787.2 + 42) = 30633.6.
  EXPECT_EQ(redwood.xpPerRun, 8 * (3787.2 + 4 * 10.5));
  EXPECT_EQ(redwood.fletchingXpPerHour, 12 * redwood.xpPerRun);
}

TEST(CalculateValeTotemRates, TheAxeResolvesDownByTheWoodcuttingLevel) {
  FletchingSettings settings;
  settings.woodcuttingLevel = 50;
  // Level 50 is too low for the default dragon axe, so the next usable one down is taken.
  EXPECT_EQ(effectiveFletchingAxeId(settings), "rune");
  const auto plan = valeTotemsPlan(settings);
  for (const auto& row : plan.rows) {
    if (!row.rates.selfSufficient) continue;
    const auto& self = *row.rates.selfSufficient;
    EXPECT_EQ(self.woodcuttingEligible, row.totemLog->woodcuttingLevel <= 50) << row.totemLog->id;
    // Ties this model to the woodcutting one: both must use the same stepped-down axe and the same
    // chance.
    EXPECT_EQ(self.chopRatePerHour, 1500 * woodcutting::woodcuttingSuccessChance(50, "rune", row.totemLog->id))
        << row.totemLog->id;
    // Holds for trees above level 50 too: being ineligible sets a flag and does not clear the
    // rates.
    EXPECT_GT(self.fletchingXpPerHour, 0);
  }
  EXPECT_FALSE(plan.rows[3].rates.selfSufficient->woodcuttingEligible);  // yew
  EXPECT_FALSE(plan.rows[4].rates.selfSufficient->woodcuttingEligible);  // magic
}

TEST(ValeTotemsPlan, TargetsAndLocksFollowTheFletchingLevel) {
  FletchingSettings reached;
  reached.levels.currentLevel = 90;
  const auto done = valeTotemsPlan(reached);
  EXPECT_TRUE(done.targetReached);
  for (const auto& row : done.rows) {
    EXPECT_EQ(row.logsToTarget.banked, 0);
    EXPECT_EQ(row.hoursToTarget.banked, 0);
    // The optional is empty for a log without chop-during rates, so a 0 can be expected only where
    // they exist.
    if (row.rates.selfSufficient) {
      EXPECT_EQ(row.logsToTarget.selfSufficient, 0);
      EXPECT_EQ(row.hoursToTarget.selfSufficient, 0);
    }
  }

  FletchingSettings locked;
  locked.levels.xpMode = true;
  // One XP below level 20 has to count as 19, which locks oak as well.
  locked.levels.currentXp = static_cast<double>(xp::xpForLevel(20)) - 1;
  const auto plan = valeTotemsPlan(locked);
  EXPECT_EQ(plan.currentLevel, 19);
  for (const auto& row : plan.rows) EXPECT_FALSE(row.fletchingEligible) << row.totemLog->id;
}

TEST(ValeTotemRowCellValues, PicksTheModeAndDashesWhatIsMissing) {
  const auto plan = valeTotemsPlan(FletchingSettings{});
  const auto oak = valeTotemRowCellValues(plan.rows[0], SupplyMode::SelfSufficient);
  EXPECT_EQ(oak.gatherSecondsPerRun, 96);
  EXPECT_EQ(oak.cycleSeconds, 366);
  // Must equal the plan's own chop-during value, which shows that the cells copy the chosen mode.
  EXPECT_EQ(oak.logsToTarget, plan.rows[0].logsToTarget.selfSufficient);
  EXPECT_TRUE(oak.woodcuttingXpPerHour.has_value());

  const auto redwood = valeTotemRowCellValues(plan.rows[5], SupplyMode::SelfSufficient);
  // Each optional is tested for holding a value, so even a 0 in one of these cells would fail.
  EXPECT_FALSE(redwood.xpPerRun || redwood.cycleSeconds || redwood.runsPerHour || redwood.fletchingXpPerHour ||
               redwood.gatherSecondsPerRun || redwood.woodcuttingXpPerHour || redwood.logsToTarget ||
               redwood.hoursToTarget);
  EXPECT_FALSE(plan.rows[5].logsToTarget.selfSufficient.has_value());
  EXPECT_FALSE(plan.rows[5].hoursToTarget.selfSufficient.has_value());
}

}  // namespace
}  // namespace harthwick::fletching
