#include "harthwick/xp.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace xp = harthwick::xp;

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
  struct Case { double level; std::int64_t xp; };
  const Case cases[] = {
      {1, 0}, {2, 83}, {2.99, 83}, {99, 13034431}, {99.9, 13034431}, {150, 13034431}, {0, 0}, {-3, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(xp::xpForLevel(c.level), c.xp) << "level " << c.level;
}

TEST(LevelForXp, HighestLevelNotAboveTheXp) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  struct Case { double xp; int level; };
  const Case cases[] = {
      {82, 1}, {83, 2}, {13034430, 98}, {13034431, 99}, {200'000'000, 99}, {0, 1}, {-5, 1}, {173.5, 2}, {nan, 1},
  };
  for (const auto& c : cases) EXPECT_EQ(xp::levelForXp(c.xp), c.level) << "xp " << c.xp;
}

TEST(LevelForXp, RoundTripsEveryLevel) {
  for (int level = 1; level <= xp::MAX_LEVEL; ++level) EXPECT_EQ(xp::levelForXp(xp::xpForLevel(level)), level);
}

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
