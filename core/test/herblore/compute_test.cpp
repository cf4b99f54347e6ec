/*
 * Runs the whole calculation from bank text and settings to the grand total, and checks that the
 * figures of each stage fit the next. Parsed items become herb units, the allocation splits these
 * between potions and mixology, and the two XP sums are added. The example bank covers the
 * ordinary path with figures worked out independently, and the other tests cover a level too low
 * for mixology, an empty bank and sums beyond the range of a double.
 */
#include "harthwick/herblore/compute.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "herblore/fixtures.hpp"

namespace hb = harthwick::herblore;

TEST(Compute, ExampleBankWithDefaultSettings) {
  const auto result = hb::compute(harthwick::test::exampleBank(), hb::HerbloreSettings{});
  const double y = 6 / (1 - 89.0 / 256);

  EXPECT_EQ(result.parse.items.size(), 11u);
  EXPECT_EQ(result.parse.ignoredCount, 2);
  ASSERT_EQ(result.herbUnits.size(), 5u);
  EXPECT_EQ(result.herbUnits[3].herb->id, "harralander");
  // 130 grimy and 24 unfinished harralander make 154 units. No seeds are involved, so the figure
  // is exact.
  EXPECT_EQ(result.herbUnits[3].units, 154);
  EXPECT_TRUE(result.allocation.leftoverUnitsByHerb.empty());

  struct Expected {
    const char* potion;
    double units;
    double xpEach;
  };
  // These rows stand in the order of the potion results, not in the order of the herbs in the
  // bank, because the loop below pairs them up one by one.
  const Expected chosen[] = {{"prayer-potion", 87 + 60 * y, 87.5},
                             {"goading-potion", 154, 132},
                             {"super-restore", 40 + 24 * y, 142.5},
                             {"surge-potion", 31 + 12 * y, 185},
                             {"menaphite-remedy", 51, 200}};
  double subtotal = 0;
  int found = 0;
  for (const auto& entry : result.potions.results) {
    if (!entry.chosen) continue;
    // Stops before chosen[] is read past its end if more than five potions are marked as chosen.
    ASSERT_LT(found, 5);
    const auto& e = chosen[found++];
    EXPECT_EQ(entry.potion->id, e.potion);
    EXPECT_DOUBLE_EQ(entry.units, e.units);
    EXPECT_DOUBLE_EQ(entry.xp, e.units * e.xpEach);
    subtotal += e.units * e.xpEach;
  }
  EXPECT_EQ(found, 5);
  EXPECT_NEAR(result.potionXp, subtotal, 1e-6);

  // 20a + 10b = 9276 and 10a + 20b = 6410.
  const double a = (2 * 9276 - 6410) / 30.0, b = (2 * 6410 - 9276) / 30.0;
  const auto& mix = result.mixology;
  // The counts solve the two paste equations above: twice the first less the second leaves 30a =
  // 12142, and the reverse leaves 30b = 3544. Both pastes are then used up, which the leftover
  // checks confirm.
  ASSERT_EQ(mix.recipeUsage.size(), 2u);
  EXPECT_EQ(mix.recipeUsage[0].recipe->name, "Aqualux amalgam");
  EXPECT_NEAR(mix.recipeUsage[0].count, a, 1e-9);
  EXPECT_EQ(mix.recipeUsage[1].recipe->name, "Anti-leech lotion");
  EXPECT_NEAR(mix.recipeUsage[1].count, b, 1e-9);
  EXPECT_NEAR(a, 404.73, 0.01);
  EXPECT_NEAR(b, 118.13, 0.01);
  // Every herb went to a potion, so none is refined and the paste comes only from what the bank
  // already holds.
  EXPECT_EQ(mix.refiningXp, 0);
  EXPECT_NEAR(mix.deliveryXp, 290 * a + 340 * b, 1e-6);
  EXPECT_NEAR(mix.speedupXp, 14 * (a + b), 1e-6);
  EXPECT_NEAR(result.mixologyXp, 290 * a + 340 * b + 14 * (a + b), 1e-6);
  EXPECT_NEAR(mix.leftoverPaste.aga, 0, 1e-6);
  EXPECT_NEAR(mix.leftoverPaste.lye, 0, 1e-6);
  EXPECT_DOUBLE_EQ(result.grandTotal, result.potionXp + result.mixologyXp);
}

TEST(Compute, GatedLowLevelSendsHerbsToLockedMixology) {
  hb::HerbloreSettings settings;
  settings.allocation.herbloreLevel = 50;
  settings.allocation.gateByLevel = true;
  const auto result = hb::compute("215\tGrimy cadantine\t10\n207\tGrimy ranarr weed\t4", settings);
  ASSERT_EQ(result.allocation.leftoverUnitsByHerb.size(), 1u);
  EXPECT_EQ(result.allocation.leftoverUnitsByHerb[0].herb->id, "cadantine");
  EXPECT_TRUE(result.mixology.locked);
  // The 10 cadantine still turn into 340 aga, 34 each, although mixology is locked. The lock takes
  // away the XP, not the paste figure, so the grand total is the ranarr alone: 4 × 87.5 = 350.
  EXPECT_EQ(result.mixology.paste.aga, 340);
  EXPECT_EQ(result.mixologyXp, 0);
  EXPECT_EQ(result.potionXp, 4 * 87.5);
  EXPECT_EQ(result.grandTotal, 4 * 87.5);
}

TEST(Compute, EmptyBank) {
  const auto result = hb::compute("", hb::HerbloreSettings{});
  EXPECT_TRUE(result.herbUnits.empty());
  // Having no herbs is not the same as being locked: the default level allows mixology, there is
  // just nothing to mix.
  EXPECT_FALSE(result.mixology.locked);
  EXPECT_TRUE(result.mixology.recipeUsage.empty());
  EXPECT_EQ(result.grandTotal, 0);
}

TEST(Compute, FiguresTooLargeToBeFiniteBecomeZero) {
  const std::string huge = "1" + std::string(308, '0');  // 1e308: finite, but sums overflow
  // A quantity of 1e308 can be stored, but two of them make 2e308, past the limit of about
  // 1.8e308. The single herbs on the other lines overflow only later, when they are multiplied by
  // their XP, so each stage has to replace its own infinite results.
  const auto result = hb::compute("207 a " + huge + "\n207 a " + huge + "\n217 b " + huge + "\n269 c " + huge +
                                      "\n30007 p " + huge + "\n30007 p " + huge,
                                  hb::HerbloreSettings{});
  EXPECT_EQ(result.parse.items[0].qty, 0);  // the two ranarr lines sum past the largest double
  EXPECT_EQ(result.herbAggregate.pasteOnHand.aga, 0);
  EXPECT_EQ(result.potionXp, 0);  // each herb's XP overflows
  EXPECT_TRUE(std::isfinite(result.grandTotal));
  EXPECT_TRUE(std::isfinite(result.mixology.totalXp));
}
