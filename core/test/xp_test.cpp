/*
 * Pins the XP table and the functions built on it: level to XP and back, the clamps for entered
 * and stored values, and progress toward a goal. The cases sit on the edges, one XP either side of
 * a level, fractions, values out of range and non-finite input, because an off-by-one there would
 * shift the calculators that count from these numbers.
 */
#include "harthwick/xp.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace xp = harthwick::xp;

// The table is indexed by level itself, so slot 0 is only padding. Slots 0 and 1 both hold 0, and
// the strict rise can therefore be checked only from level 2.
TEST(ExperienceTable, CheckValuesAndShape) {
  const auto& table = xp::experienceTable();
  EXPECT_EQ(table[0], 0);
  EXPECT_EQ(table[1], 0);
  EXPECT_EQ(table[2], 83);
  EXPECT_EQ(table[3], 174);
  EXPECT_EQ(table[4], 276);
  EXPECT_EQ(table[50], 101333);
  EXPECT_EQ(table[92], 6517253);
  EXPECT_EQ(table[99], 13034431);
  for (int level = 2; level <= xp::MAX_LEVEL; ++level) EXPECT_LT(table[level - 1], table[level]) << level;
}

TEST(XpForLevel, FloorsThenClampsTheLevel) {
  struct Case {
    double level;
    std::int64_t xp;
  };
  const Case cases[] = {
      {1, 0}, {2, 83}, {2.99, 83}, {99, 13034431}, {99.9, 13034431}, {150, 13034431}, {0, 0}, {-3, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(xp::xpForLevel(c.level), c.xp) << "level " << c.level;
}

// A level begins exactly at its threshold: 83 XP is level 2 but 82 is still 1, and 173.5 stays at
// 2 because level 3 needs 174. NaN and negative XP give level 1.
TEST(LevelForXp, HighestLevelNotAboveTheXp) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    double xp;
    int level;
  };
  const Case cases[] = {
      {82, 1}, {83, 2}, {13034430, 98}, {13034431, 99}, {200'000'000, 99}, {0, 1}, {-5, 1}, {173.5, 2}, {nan, 1},
  };
  for (const auto& c : cases) EXPECT_EQ(xp::levelForXp(c.xp), c.level) << "xp " << c.xp;
}

TEST(LevelForXp, RoundTripsEveryLevel) {
  for (int level = 1; level <= xp::MAX_LEVEL; ++level) EXPECT_EQ(xp::levelForXp(xp::xpForLevel(level)), level);
}

// Order matters at the lower bound: -0.5 floors to -1 and is then raised to 1, and 7.5 floors to 7
// before being raised to 10.
TEST(InputClamps, FloorFirstThenClamp) {
  EXPECT_EQ(xp::clampLevelInput(0), 1);
  EXPECT_EQ(xp::clampLevelInput(120), 99);
  EXPECT_EQ(xp::clampLevelInput(42.9), 42);
  EXPECT_EQ(xp::clampLevelInput(-0.5), 1);
  EXPECT_EQ(xp::clampXpInput(-1), 0);
  EXPECT_EQ(xp::clampXpInput(250'000'000), 200'000'000);
  EXPECT_EQ(xp::clampXpInput(1234.99), 1234);
  EXPECT_EQ(xp::clampIntegerInput(7.5, 10, 20), 10);
}

// Infinity takes the fallback of 60 and is not clamped to 99, unlike a finite 150.
TEST(StoredValueClamp, FiniteValuesAsTheInputClampElseTheFallback) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const struct {
    double value;
    double expected;
  } cases[] = {{150, 99}, {12.7, 12}, {0, 1}, {-3, 1}, {nan, 60}, {inf, 60}, {-inf, 60}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(xp::clampInteger(c.value, 1, xp::MAX_LEVEL, 60), c.expected);
  }
}

// The third argument is XP gained since the start of the current level, not a total: 273,742 +
// 100,000 = 373,742 lies in level 63.
TEST(GoalProgress, FromTheCurrentLevelTowardTheTarget) {
  // Level 60 starts at 273,742 XP and level 70 at 737,627: 463,885 XP are needed.
  const auto partWay = xp::goalProgress(60, 70, 100'000);
  EXPECT_EQ(partWay.startXp, 273'742);
  EXPECT_EQ(partWay.goalXp, 737'627);
  EXPECT_EQ(partWay.neededXp, 463'885);
  EXPECT_EQ(partWay.xpToGo, 363'885);
  EXPECT_EQ(partWay.towardGoalXp, 100'000);
  EXPECT_EQ(partWay.levelReached, 63);
  // Allows a few units in the last place, so the order of multiplying and dividing is left open.
  EXPECT_DOUBLE_EQ(partWay.progressPercent, 100'000.0 / 463'885 * 100);

  // A gain beyond the goal is cut to the 463,885 needed, which holds the percentage at 100.
  const auto past = xp::goalProgress(60, 70, 500'000);
  EXPECT_EQ(past.xpToGo, 0);
  EXPECT_EQ(past.towardGoalXp, 463'885);
  EXPECT_EQ(past.progressPercent, 100);
  EXPECT_EQ(past.levelReached, 70);

  // A goal below the current level needs 0 XP, so the percentage must be a plain 0 and not a
  // division by zero.
  const auto behind = xp::goalProgress(70, 60, 1'000);
  EXPECT_EQ(behind.neededXp, 0);
  EXPECT_EQ(behind.xpToGo, 0);
  EXPECT_EQ(behind.progressPercent, 0);
}
