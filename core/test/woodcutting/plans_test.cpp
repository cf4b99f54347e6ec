/*
 * Checks the two woodcutting plans from settings to finished rows: logsToLevelPlan for the way to
 * a target level and gatherTimePlan for a wanted number of logs. The tests start from default
 * WoodcuttingSettings, change the fields they are about and read back the plan's context and rows.
 * A row carries raw figures beside the cells meant for display, and a blanked row leaves its rate
 * cells empty. Rows are addressed by position, so the tree order from oak to redwood is pinned
 * too.
 */
#include "harthwick/woodcutting/plans.hpp"

#include <gtest/gtest.h>

#include <optional>

#include "harthwick/xp.hpp"
#include "woodcutting/shown.hpp"

namespace harthwick::woodcutting {
namespace {

using test::shown;

// An empty cell stays empty instead of turning into 0, so it equals kDash and never a number.
std::optional<double> shownOrDash(std::optional<double> value, int decimals) {
  return value ? std::optional<double>(shown(*value, decimals)) : std::nullopt;
}

constexpr auto kDash = std::nullopt;

// Defaults are level 60 to 99, so 13,034,431 - 273,742 = 12,760,689 XP remain. For oak that is
// 12,760,689 / 37.5 = 340,285.04, rounded up to 340,286 logs, and at 1500 an hour 226.9 hours.
TEST(LogsToLevelPlan, FirstVisitReproducesTheTable) {
  const auto plan = logsToLevelPlan(WoodcuttingSettings{});
  EXPECT_EQ(plan.context.currentLevel, 60);
  EXPECT_EQ(plan.context.effectiveAxe, "rune");
  EXPECT_FALSE(plan.context.targetReached);

  struct Row {
    std::string_view tree;
    double xpPerLog;
    std::optional<double> logsPerHour, xpPerHour;
    std::optional<std::int64_t> logs;
    std::optional<double> hours;
    bool eligible;
  };
  const Row table[] = {
      {"oak", 37.5, 1500, 56250, 340286, 226.9, true},     {"willow", 67.5, 802.7, 54184.6, 189048, 235.5, true},
      {"teak", 85, kDash, kDash, kDash, kDash, true},      {"maple", 100, 404.3, 40429.7, 127607, 315.6, true},
      {"mahogany", 125, kDash, kDash, kDash, kDash, true}, {"yew", 175, 205.1, 35888.7, 72919, 355.6, true},
      {"magic", 250, 99.6, 24902.3, 51043, 512.4, false},  {"redwood", 380, 99.6, 37851.6, 33581, 337.1, false},
  };
  // ASSERT rather than EXPECT: the loop indexes table by the plan's row number, so a longer plan
  // must stop the test here.
  ASSERT_EQ(plan.rows.size(), std::size(table));
  for (std::size_t i = 0; i < plan.rows.size(); ++i) {
    const auto& row = plan.rows[i];
    const auto& expected = table[i];
    EXPECT_EQ(row.tree->id, expected.tree);
    EXPECT_EQ(row.blanked, !expected.logsPerHour.has_value()) << expected.tree;
    // XP per log is filled even in a blanked row, as teak's 85 shows.
    EXPECT_EQ(row.cells.xpPerLog, expected.xpPerLog) << expected.tree;
    EXPECT_EQ(shownOrDash(row.cells.chopRatePerHour, 1), expected.logsPerHour) << expected.tree;
    EXPECT_EQ(shownOrDash(row.cells.xpPerHour, 1), expected.xpPerHour) << expected.tree;
    EXPECT_EQ(row.cells.logsToTarget, expected.logs) << expected.tree;
    EXPECT_EQ(shownOrDash(row.cells.hoursToTarget, 1), expected.hours) << expected.tree;
    // Eligibility and blanking are independent: teak is blanked yet eligible, magic is filled yet
    // not eligible.
    EXPECT_EQ(row.rates.eligible, expected.eligible) << expected.tree;
  }
}

// Without the guild no row is blanked and the effective level is the plain 60, not the boosted 67.
TEST(LogsToLevelPlan, OutsideTheGuildFillsEveryRowAtTheBaseLevel) {
  WoodcuttingSettings settings;
  settings.inGuild = false;
  const auto plan = logsToLevelPlan(settings);
  for (const auto& row : plan.rows) {
    EXPECT_FALSE(row.blanked) << row.tree->id;
    EXPECT_EQ(row.rates.effectiveLevel, 60);
    EXPECT_TRUE(row.cells.logsToTarget.has_value());
  }
}

// 8,034,431 XP remain, which is 214,251.49 oaks and so 214,252 logs. Counting from the start of
// level 89 would give more.
TEST(LogsToLevelPlan, ExactXpCountsFromTheXpNotFromItsLevel) {
  WoodcuttingSettings settings;
  settings.levels.xpMode = true;
  settings.levels.currentXp = 5'000'000;
  const auto plan = logsToLevelPlan(settings);
  EXPECT_EQ(plan.context.currentLevel, 89);
  const double remaining = 13'034'431 - 5'000'000;
  EXPECT_EQ(plan.rows[0].logsAndHours.logsToTarget, static_cast<std::int64_t>(std::ceil(remaining / 37.5)));

  settings.levels.xpMode = false;  // the stored XP is kept but ignored
  EXPECT_EQ(logsToLevelPlan(settings).context.currentXp, 273742);
  settings.levels.xpMode = true;
  settings.levels.currentXp.reset();  // exact-XP mode with nothing entered uses the level
  EXPECT_EQ(logsToLevelPlan(settings).context.currentXp, 273742);
}

// Level 10 is too low for every tree here. Eligibility is only a flag on the row, so the rates
// must still come out above zero.
TEST(LogsToLevelPlan, BelowEveryTreeTheRowsAreStillComputed) {
  WoodcuttingSettings settings;
  settings.levels.currentLevel = 10;
  const auto plan = logsToLevelPlan(settings);
  EXPECT_EQ(plan.context.effectiveAxe, "steel");
  for (const auto& row : plan.rows) {
    EXPECT_FALSE(row.rates.eligible) << row.tree->id;
    EXPECT_GT(row.rates.xpPerHour, 0) << row.tree->id;
  }
}

// Rations make an oak log worth 37.5 × 1.1 = 41.25 XP, shown as 41.3 because halves round away
// from zero. The count divides by the unrounded 41.25, giving 309,351, and is not reduced for the
// logs that rations use up.
TEST(LogsToLevelPlan, RationsRaiseXpPerLogAndLogsCountChops) {
  WoodcuttingSettings settings;
  settings.fellingAxeRations = true;
  const auto oak = logsToLevelPlan(settings).rows[0];
  EXPECT_EQ(shown(oak.cells.xpPerLog, 1), 41.3);
  EXPECT_EQ(oak.logsAndHours.logsToTarget, static_cast<std::int64_t>(std::ceil((13'034'431 - 273'742) / 41.25)));
}

// A target equal to the current level already counts as reached.
TEST(LogsToLevelPlan, AReachedTargetGivesNoLogsOrHours) {
  WoodcuttingSettings settings;
  settings.levels.targetLevel = 60;
  const auto plan = logsToLevelPlan(settings);
  EXPECT_TRUE(plan.context.targetReached);
  for (const auto& row : plan.rows) {
    EXPECT_EQ(row.logsAndHours.logsToTarget, 0);
    EXPECT_EQ(row.logsAndHours.hoursToTarget, 0);
  }
  EXPECT_EQ(plan.rows[0].cells.xpPerHour, 56250);  // the per-hour columns keep their values
}

TEST(GatherTimePlan, FirstVisitReproducesTheTable) {
  const auto plan = gatherTimePlan(WoodcuttingSettings{});
  EXPECT_EQ(plan.gatherQuantity, 5000);
  struct Row {
    std::string_view tree;
    std::optional<double> logsPerHour, keptPerHour, hours, xpGained;
    std::optional<int> levelAfter;
  };
  const Row table[] = {
      {"oak", 1500, 1500, 3.3, 187500, 65},
      {"willow", 802.7, 802.7, 6.2, 337500, 68},
      {"teak", kDash, kDash, kDash, kDash, kDash},
      {"maple", 404.3, 404.3, 12.4, 500000, 70},
      {"mahogany", kDash, kDash, kDash, kDash, kDash},
      {"yew", 205.1, 205.1, 24.4, 875000, 74},
      {"magic", 99.6, 99.6, 50.2, 1250000, 77},
      {"redwood", 99.6, 99.6, 50.2, 1900000, 80},
  };
  for (std::size_t i = 0; i < plan.rows.size(); ++i) {
    const auto& cells = plan.rows[i].cells;
    const auto& expected = table[i];
    EXPECT_EQ(plan.rows[i].tree->id, expected.tree);
    EXPECT_EQ(shownOrDash(cells.chopRatePerHour, 1), expected.logsPerHour) << expected.tree;
    EXPECT_EQ(shownOrDash(cells.keptLogsPerHour, 1), expected.keptPerHour) << expected.tree;
    EXPECT_EQ(shownOrDash(cells.hoursToGather, 1), expected.hours) << expected.tree;
    EXPECT_EQ(shownOrDash(cells.xpGained, 0), expected.xpGained) << expected.tree;
    EXPECT_EQ(cells.resultingLevel, expected.levelAfter) << expected.tree;
  }
}

TEST(GatherTimePlan, RationsKeepFourFifthsOfTheChops) {
  WoodcuttingSettings settings;
  settings.fellingAxeRations = true;
  const auto plan = gatherTimePlan(settings);
  EXPECT_EQ(plan.rationsChops, 6250);
  const auto& yew = plan.rows[5];
  EXPECT_EQ(shown(*yew.cells.chopRatePerHour, 1), 205.1);
  EXPECT_EQ(*yew.cells.keptLogsPerHour, *yew.cells.chopRatePerHour * 0.8);
  EXPECT_EQ(shown(*yew.cells.hoursToGather, 1), 30.5);
  EXPECT_EQ(yew.gather.successfulChops, 6250);
}

// A million redwood logs are worth 380 million XP, far past level 99, so the result has to be
// capped. The second plan differs only in a target below the current level, which must leave the
// hours untouched.
TEST(GatherTimePlan, TheLevelAfterStopsAt99AndTheTargetPlaysNoPart) {
  WoodcuttingSettings settings;
  settings.levels.currentLevel = 98;
  settings.gatherQuantity = 1'000'000;
  const auto plan = gatherTimePlan(settings);
  EXPECT_EQ(plan.rows[7].resultingLevel, 99);

  WoodcuttingSettings other = settings;
  other.levels.targetLevel = 2;
  EXPECT_EQ(gatherTimePlan(other).rows[7].gather.hoursToGather, plan.rows[7].gather.hoursToGather);
}

}  // namespace
}  // namespace harthwick::woodcutting
