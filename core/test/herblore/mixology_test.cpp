/*
 * Exercises the mixology calculation from the inside out: first the small linear solver, then the
 * optimum for one set of recipes, then the full result, and last a randomized comparison of two
 * searches. The pool of 9276 and 6410 returns as a bare system, a recipe pair and a table row, and
 * must give the same counts in all three. Paste amounts are written in the order mox, aga, lye.
 */
#include "harthwick/herblore/mixology.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "herblore/mix_search.hpp"

namespace hb = harthwick::herblore;

namespace {

struct Use {
  std::string recipe;
  double count;
};

// Keeps the order of the usage list, so the results table also pins down the order in which
// recipes are reported.
std::vector<Use> usesOf(const std::vector<hb::RecipeUse>& usage) {
  std::vector<Use> out;
  for (const auto& use : usage) out.push_back({std::string(use.recipe->id), use.count});
  return out;
}

}  // namespace

TEST(SolveSquareSystem, PivotsAndDetectsSingularSystems) {
  hb::SquareSystem system;
  system.size = 2;
  // Each row holds the coefficients and then the right-hand side: 20x + 10y = 9276 and 10x + 20y =
  // 6410. The determinant is 300, so x = (20 * 9276 - 10 * 6410) / 300 = 12142 / 30.
  system.augmented[0] = {20, 10, 9276};
  system.augmented[1] = {10, 20, 6410};
  const auto solution = hb::solveSquareSystem(system);
  ASSERT_TRUE(solution);
  EXPECT_NEAR((*solution)[0], 12142.0 / 30, 1e-9);
  EXPECT_NEAR((*solution)[1], 3544.0 / 30, 1e-9);

  system.augmented[0] = {0, 1, 2};  // needs the row swap
  system.augmented[1] = {3, 0, 6};
  // The solution has three slots whatever the size; the slot beyond a system of size 2 stays 0.
  EXPECT_THAT(*hb::solveSquareSystem(system), testing::ElementsAre(2, 2, 0));

  // The second row is twice the first, so elimination leaves no pivot for the second unknown.
  system.augmented[0] = {1, 2, 3};
  system.augmented[1] = {2, 4, 6};
  EXPECT_FALSE(hb::solveSquareSystem(system));
  system.size = 1;
  system.augmented[0] = {5e-8, 1};  // a pivot of at most 1e-7 counts as zero
  EXPECT_FALSE(hb::solveSquareSystem(system));
  for (int size : {0, 4}) {
    system.size = size;
    EXPECT_FALSE(hb::solveSquareSystem(system)) << size;
  }
}

TEST(BestRecipeMix, FindsTheVertexOptimumOfOneSubset) {
  // ALA takes 20 aga and 10 lye, ALL takes 10 aga and 20 lye, which is the system solved in the
  // test above.
  const hb::RewardRecipe* pair[] = {hb::recipeById("ALA"), hb::recipeById("ALL")};
  const auto mix = hb::bestRecipeMix(pair, {0, 9276, 6410});
  ASSERT_TRUE(mix);
  EXPECT_NEAR(mix->counts[0], 12142.0 / 30, 1e-9);
  EXPECT_NEAR(mix->counts[1], 3544.0 / 30, 1e-9);
  // The value per potion includes 14 speedup xp: 304 is 290 + 14 and 354 is 340 + 14.
  EXPECT_NEAR(mix->value, 12142.0 / 30 * 304 + 3544.0 / 30 * 354, 1e-6);

  // One MMM takes 30 mox, so using up -30 mox would mean a count of -1.
  const hb::RewardRecipe* single[] = {hb::recipeById("MMM")};
  const auto none = hb::bestRecipeMix(single, {-30, 0, 0});  // no feasible vertex
  EXPECT_FALSE(none);
}

TEST(ComputeMixology, ResultsTable) {
  struct Case {
    const char* name;
    std::vector<hb::HerbUnits> herbs;
    hb::PasteAmounts pool;
    hb::MixologyOptions options;
    std::vector<Use> mix;
    double totalXp;
    bool locked;
  };
  const hb::Herb* ranarr = hb::herbById("ranarr");
  // Each letter of a recipe id stands for 10 paste, so 3000 of each paste makes 300 MAL. With the
  // gate at 70 MAL drops out, and 75 LLL, 75 MML and 150 AAM use the same pool up: lye is 75 * 30
  // + 75 * 10 = 3000. In the ranarr row each herb gives 26 lye and 6 refining xp.
  const Case cases[] = {
      {"example bank paste",
       {},
       {0, 9276, 6410},
       {},
       {{"ALA", 12142.0 / 30}, {"ALL", 3544.0 / 30}},
       12142.0 / 30 * 304 + 3544.0 / 30 * 354,
       false},
      {"equal pools", {}, {3000, 3000, 3000}, {}, {{"MAL", 300}}, 300 * (365 + 14), false},
      {"equal pools, gate at 81", {}, {3000, 3000, 3000}, {81, true}, {{"MAL", 300}}, 300 * (365 + 14), false},
      {"equal pools, gate at 70",
       {},
       {3000, 3000, 3000},
       {70, true},
       {{"LLL", 75}, {"MML", 75}, {"AAM", 150}},
       75 * (190 + 14) + 75 * (240 + 14) + 150 * (265 + 14),
       false},
      {"100 ranarr", {{ranarr, 100}}, {0, 0, 0}, {}, {{"LLL", 2600.0 / 30}}, 2600.0 / 30 * (190 + 14) + 600, false},
      {"mox and aga", {}, {600, 300, 0}, {}, {{"MMM", 15}, {"AAM", 15}}, 15 * (190 + 14) + 15 * (265 + 14), false},
      {"fractional count", {}, {45, 0, 0}, {}, {{"MMM", 1.5}}, 306, false},
      {"locked below 60", {{ranarr, 100}}, {0, 0, 0}, {59, true}, {}, 0, true},
      {"locked compares unrounded", {}, {300, 0, 0}, {59.5, true}, {}, 0, true},
      {"empty pool", {}, {0, 0, 0}, {}, {}, 0, false},
  };
  for (const auto& c : cases) {
    const auto result = hb::computeMixology(c.herbs, c.pool, c.options);
    const auto mix = usesOf(result.recipeUsage);
    // Stops the test on a size mismatch, because the loop below indexes both lists.
    ASSERT_EQ(mix.size(), c.mix.size()) << c.name;
    for (std::size_t i = 0; i < mix.size(); ++i) {
      EXPECT_EQ(mix[i].recipe, c.mix[i].recipe) << c.name;
      EXPECT_NEAR(mix[i].count, c.mix[i].count, 1e-9) << c.name;
    }
    EXPECT_NEAR(result.totalXp, c.totalXp, 1e-6) << c.name;
    EXPECT_EQ(result.locked, c.locked) << c.name;
  }
}

// Guam adds 3 * 10 mox to the pool's 10, and ranarr adds 100 * 26 lye to the pool's 30. Refining
// pays 6 xp for each of the 103 herbs.
TEST(ComputeMixology, XpPartsAndPasteBookkeeping) {
  const std::vector<hb::HerbUnits> herbs = {{hb::herbById("ranarr"), 100}, {hb::herbById("guam"), 3}};
  const auto result = hb::computeMixology(herbs, {10, 20, 30}, {});
  EXPECT_EQ(result.pasteFromHerbs.lye, 2600);
  EXPECT_EQ(result.pasteFromHerbs.mox, 30);
  EXPECT_EQ(result.paste.mox, 40);
  EXPECT_EQ(result.paste.lye, 2630);
  EXPECT_EQ(result.leftoverHerbUnits, 103);
  EXPECT_EQ(result.refiningXp, 618);
  // Recomputes the totals from the reported recipes, so the xp parts and the leftover paste must
  // agree with the mix itself.
  double delivery = 0, potions = 0, lyeUsed = 0;
  for (const auto& use : result.recipeUsage) {
    delivery += use.recipe->xp * use.count;
    potions += use.count;
    lyeUsed += use.recipe->cost.lye * use.count;
  }
  EXPECT_DOUBLE_EQ(result.deliveryXp, delivery);
  EXPECT_DOUBLE_EQ(result.speedupXp, 14 * potions);
  EXPECT_DOUBLE_EQ(result.totalXp, result.refiningXp + result.deliveryXp + result.speedupXp);
  EXPECT_NEAR(result.leftoverPaste.lye, 2630 - lyeUsed, 1e-9);

  // A locked result still counts the paste the herbs would give, 2600 + 30 lye, as left over, but
  // pays no refining xp.
  const auto locked = hb::computeMixology(herbs, {10, 20, 30}, {1, true});
  EXPECT_EQ(locked.leftoverHerbUnits, 103);
  EXPECT_EQ(locked.leftoverPaste.lye, 2630);
  EXPECT_EQ(locked.refiningXp, 0);
}

// The fast search replays precomputed eliminations and skips subsets by a dual
// bound; it must choose exactly what running bestRecipeMix on every subset chooses.
TEST(ComputeMixology, FastSearchMatchesThePlainSearch) {
  std::mt19937 random(20260);
  std::uniform_real_distribution<double> amount(0, 5000);
  std::uniform_int_distribution<int> whole(0, 300);
  // One bit per recipe: ten recipes, so 1023 makes them all available.
  std::uniform_int_distribution<unsigned> masks(0, 1023);
  for (int trial = 0; trial < 1200; ++trial) {
    hb::PasteAmounts pool;
    // Four pool shapes take turns: arbitrary amounts, multiples of 10, no mox, and equal amounts.
    // Half of the equal pools get 1e-6 more lye, which puts them just beside an exact tie.
    switch (trial % 4) {
      case 0:
        pool = {amount(random), amount(random), amount(random)};
        break;
      case 1:
        pool = {10.0 * whole(random), 10.0 * whole(random), 10.0 * whole(random)};
        break;
      case 2:
        pool = {0, amount(random), amount(random)};
        break;
      default: {
        const double same = 10.0 * whole(random);
        pool = {same, same, same + (trial % 8 == 3 ? 1e-6 : 0)};
      }
    }
    // Since 3 and 4 share no factor, each pool shape meets both the full set and random subsets.
    const unsigned available = trial % 3 == 0 ? 1023 : masks(random);
    const auto fast = hb::mix::searchBestMix(available, pool);
    const auto plain = hb::mix::searchBestMixPlain(available, pool);
    ASSERT_EQ(fast.size(), plain.size()) << trial;
    for (std::size_t i = 0; i < fast.size(); ++i) {
      EXPECT_EQ(fast[i].recipe, plain[i].recipe) << trial;
      // Counts are compared without a tolerance, so both searches must arrive at the same
      // floating-point result.
      EXPECT_EQ(fast[i].count, plain[i].count) << trial;
    }
  }
}
