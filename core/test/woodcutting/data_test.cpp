/*
 * Checks the choice of a usable axe for a level and the agreement between the woodcutting tables
 * and what is derived from them. The axe choice starts at the chosen axe and walks down the table,
 * so the table's order from worst to best is part of its result. The lookup tests compare ids,
 * pointers and constants with the tables themselves, and tie the fletching totem logs to the
 * trees.
 */
#include "harthwick/woodcutting/data.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "harthwick/fletching/vale_totems.hpp"

namespace harthwick::woodcutting {
namespace {

// Every ordered comparison with this value is false, so range checks alone do not catch it.
constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();

TEST(ResolveEffectiveWoodcuttingAxe, WalksDownToTheBestAxeTheLevelAllows) {
  struct Case {
    double level;
    std::string_view chosen;
    std::string_view expected;
  };
  // For level 10 and dragon the walk passes rune, adamant, mithril and black before it stops at
  // steel. 40.9 counts as 40, one short of rune, and -3 gives the same axe as level 1.
  const Case cases[] = {
      {60, "dragon", "rune"},  // dragon needs 61
      {61, "dragon", "dragon"},
      {70, "crystal", "dragon"},
      {1, "crystal", "iron"},  // iron also needs 1 and comes after bronze
      {1, "bronze", "bronze"},
      {5, "steel", "iron"},
      {5, "black", "iron"},
      {5, "crystal", "iron"},
      {10, "dragon", "steel"},
      {99, "rune", "rune"},       // never better than the chosen axe
      {40.9, "rune", "adamant"},  // floored
      {150, "crystal", "crystal"},
      {-3, "crystal", "iron"},
      {kNotANumber, "crystal", "crystal"},  // not a number: level 75
      {std::numeric_limits<double>::infinity(), "crystal", "crystal"},
      {kNotANumber, "infernal", "dragon"},  // unknown id: start from the dragon axe
      {10, "infernal", "steel"},
      {10, "", "steel"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(resolveEffectiveWoodcuttingAxe(c.level, c.chosen), c.expected) << c.level << " " << c.chosen;
  }
}

TEST(WoodcuttingData, LookupsAndDerivedConstantsFollowTheTables) {
  ASSERT_EQ(WOODCUTTING_AXE_IDS.size(), WOODCUTTING_AXES.size());
  for (std::size_t i = 0; i < WOODCUTTING_AXES.size(); ++i) {
    EXPECT_EQ(WOODCUTTING_AXE_IDS[i], WOODCUTTING_AXES[i].id);
    // Compares addresses: the lookup must return the table's own entry, not a copy.
    EXPECT_EQ(WOODCUTTING_AXE_BY_ID.find(WOODCUTTING_AXES[i].id), &WOODCUTTING_AXES[i]);
  }
  EXPECT_EQ(WOODCUTTING_AXE_BY_ID.find("infernal"), nullptr);
  EXPECT_EQ(LOGS_TO_LEVEL_MINIMUM_TREE_LEVEL, WOODCUTTING_TREES.front().woodcuttingLevel);

  std::string unlockLevels;
  for (const auto& log : fletching::VALE_TOTEM_LOGS) {
    // Puts a slash before each level but the first, which builds 20/35/50/65/80/90.
    unlockLevels += (unlockLevels.empty() ? "" : "/") + std::to_string(log.fletchingLevel);
    EXPECT_NE(findWoodcuttingTree(log.id), nullptr) << "every totem log is also a tree: " << log.id;
  }
  EXPECT_EQ(fletching::VALE_TOTEMS_UNLOCK_LEVELS_LABEL, unlockLevels);
  EXPECT_EQ(fletching::VALE_TOTEMS_FLETCHING_REQUIREMENT, 20);
}

}  // namespace
}  // namespace harthwick::woodcutting
