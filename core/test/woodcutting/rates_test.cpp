/*
 * Tests the per-tree arithmetic on its own: the chance of a chop, the hourly rates built on it,
 * and the time to gather a quantity or reach a level. The chance takes a level and an axe as
 * given, whereas the rates first derive both from the base level, the guild boost and the chosen
 * axe. Gathering and target results then divide by those rates. Most comparisons are exact, so the
 * order of floating-point operations is part of what is checked.
 */
#include "harthwick/woodcutting/rates.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "harthwick/xp.hpp"
#include "woodcutting/shown.hpp"

namespace harthwick::woodcutting {
namespace {

using test::shown;

// Comparisons with NaN are false, so an ordinary range check can let it through; the tests pass it
// to prove that each input has a defined result.
constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();

// Dereferences the lookup without a check, so id must name a known tree. The unknown "elder" below
// is passed as a plain string for that reason.
const WoodcuttingTree& tree(std::string_view id) { return *findWoodcuttingTree(id); }

// The tools' first-visit settings: level 60, dragon chosen (rune used), in the guild.
WoodcuttingRateOptions defaults() {
  WoodcuttingRateOptions options;
  options.woodcuttingLevel = 60;
  options.axe = "dragon";
  options.inGuild = true;
  return options;
}

// The chance is a whole number of 256ths. Dividing by 256 loses nothing in binary, which is why
// EXPECT_EQ can be used on doubles.
TEST(WoodcuttingSuccessChance, InterpolatesTheAxeLineAndCapsAtOne) {
  struct Case {
    double level;
    std::string_view axe, tree;
    double numerator;
  };
  const Case cases[] = {
      // Effective level 67 with the rune axe: the defaults of both tools.
      {67, "rune", "oak", 256},  // 273 before the cap
      {67, "rune", "willow", 137},      {67, "rune", "teak", 129},       {67, "rune", "maple", 69},
      {67, "rune", "mahogany", 70},     {67, "rune", "yew", 35},         {67, "rune", "magic", 17},
      {67, "rune", "redwood", 17},      {1, "bronze", "oak", 33},        {99, "dragon", "yew", 48},
      {106, "crystal", "redwood", 38},                                    // past 99 the low term turns negative
      {106, "dragon", "magic", 24},     {200, "crystal", "redwood", 38},  // held to 106
      {99.9, "dragon", "yew", 48},                                        // floored
      {kNotANumber, "rune", "yew", 33},                                   // level 60
      {99, "infernal", "yew", 48},                                        // unknown axe reads as dragon
  };
  for (const auto& c : cases) {
    EXPECT_EQ(woodcuttingSuccessChance(c.level, c.axe, c.tree), c.numerator / 256)
        << c.level << " " << c.axe << " " << c.tree;
  }
  // An unknown tree has no substitute, unlike an unknown axe: its chance is 0.
  EXPECT_EQ(woodcuttingSuccessChance(60, "rune", "elder"), 0);
}

// The guild adds 7 levels, so 60 rolls as 67. Each chance is multiplied by 1500 an hour: willow
// gives 137 / 256 × 1500 = 802.7 chops, and at 67.5 XP each 54,184.6 XP. Teak has its figures here
// although the guild lacks it; that is reported only through guildAvailable.
TEST(CalculateWoodcuttingTreeRates, ReproducesTheDefaultTable) {
  struct Row {
    std::string_view tree;
    double numerator;
    double chopsShown, xpShown;
    bool eligible;
  };
  const Row rows[] = {
      {"oak", 256, 1500, 56250, true},     {"willow", 137, 802.7, 54184.6, true},  {"teak", 129, 755.9, 64248, true},
      {"maple", 69, 404.3, 40429.7, true}, {"mahogany", 70, 410.2, 51269.5, true}, {"yew", 35, 205.1, 35888.7, true},
      {"magic", 17, 99.6, 24902.3, false}, {"redwood", 17, 99.6, 37851.6, false},
  };
  for (const auto& row : rows) {
    const auto rates = calculateWoodcuttingTreeRates(tree(row.tree), defaults());
    EXPECT_EQ(rates.effectiveLevel, 67) << row.tree;
    EXPECT_EQ(rates.successProbability, row.numerator / 256) << row.tree;
    EXPECT_EQ(rates.chopRatePerHour, 1500 * (row.numerator / 256)) << row.tree;
    // Without rations every chopped log is kept, so both rates must be identical.
    EXPECT_EQ(rates.keptLogsPerHour, rates.chopRatePerHour) << row.tree;
    EXPECT_EQ(shown(rates.chopRatePerHour, 1), row.chopsShown) << row.tree;
    EXPECT_EQ(shown(rates.xpPerHour, 1), row.xpShown) << row.tree;
    EXPECT_EQ(rates.eligible, row.eligible) << row.tree;
    EXPECT_EQ(rates.guildAvailable, tree(row.tree).inGuild) << row.tree;
  }
}

// The boosted 66 would satisfy both yew's 60 and the dragon axe's 61, so level 59 shows that each
// requirement is held against the base level and only the roll uses the boost.
TEST(CalculateWoodcuttingTreeRates, TheGuildBoostRaisesTheRollButNeverTheAxeOrTheTree) {
  auto options = defaults();
  options.woodcuttingLevel = 59;
  const auto inside = calculateWoodcuttingTreeRates(tree("yew"), options);
  EXPECT_EQ(inside.effectiveLevel, 66);
  EXPECT_FALSE(inside.eligible);  // yew needs 60 from the base level
  // Rune axe (dragon needs 61, even at effective 66).
  EXPECT_EQ(inside.successProbability, woodcuttingSuccessChance(66, "rune", "yew"));

  options.inGuild = false;
  const auto outside = calculateWoodcuttingTreeRates(tree("yew"), options);
  EXPECT_EQ(outside.effectiveLevel, 59);
  EXPECT_EQ(outside.successProbability, woodcuttingSuccessChance(59, "rune", "yew"));
}

// At level 99 in the guild the roll uses 106, where dragon on magic gives 24 / 256 = 0.09375. The
// outfit and rations factors are combined first, 1.025 × 1.1 = 1.1275, and then applied to the
// tree's XP.
TEST(CalculateWoodcuttingTreeRates, OutfitAndRationsMultiplyTheirFactorsFirst) {
  WoodcuttingRateOptions options;
  options.woodcuttingLevel = 99;
  options.axe = "dragon";
  options.inGuild = true;
  options.lumberjackOutfit = true;
  options.fellingAxeRations = true;
  const auto magic = calculateWoodcuttingTreeRates(tree("magic"), options);
  EXPECT_EQ(magic.successProbability, 0.09375);
  EXPECT_EQ(magic.keptLogsPerHour, magic.chopRatePerHour * 0.8);
  EXPECT_EQ(magic.xpPerChop, 250 * (1.025 * 1.1));
  // XP is earned for all chops, including the fifth of the logs that rations use up.
  EXPECT_EQ(magic.xpPerHour, magic.chopRatePerHour * magic.xpPerChop);
  // On yew the order shows in the last bit: 175 × 1.025 × 1.1 would give 197.31249999999997.
  EXPECT_EQ(calculateWoodcuttingTreeRates(tree("yew"), options).xpPerChop, 197.3125);

  // With the outfit off, rations alone give 37.5 × 1.1 = 41.25, shown as 41.3.
  options.lumberjackOutfit = false;
  EXPECT_EQ(shown(calculateWoodcuttingTreeRates(tree("oak"), options).xpPerChop, 1), 41.3);
}

// These options leave inGuild at its default, and the effective level of 60 shows that this means
// no boost.
TEST(CalculateWoodcuttingTreeRates, BadInputsTakeTheirFallbacks) {
  WoodcuttingRateOptions options;
  options.woodcuttingLevel = 1;
  options.axe = "bronze";
  const auto oak = calculateWoodcuttingTreeRates(tree("oak"), options);
  EXPECT_FALSE(oak.eligible);
  EXPECT_EQ(oak.successProbability, 33.0 / 256);  // computed all the same

  options.woodcuttingLevel = kNotANumber;  // counts as 60
  options.axe = "infernal";                // counts as dragon, then resolves to rune at 60
  const auto yew = calculateWoodcuttingTreeRates(tree("yew"), options);
  EXPECT_EQ(yew.effectiveLevel, 60);
  EXPECT_TRUE(yew.eligible);
  EXPECT_EQ(yew.successProbability, woodcuttingSuccessChance(60, "rune", "yew"));
}

// Chops are whole and round up, but hours do not follow them: 5001 kept logs with rations need
// 5001 / 0.8 = 6251.25, so 6252 chops. The XP uses those 6252, while the time divides 5001 by the
// kept rate.
TEST(CalculateWoodcuttingHoursToGather, CountsKeptLogsAndTheChopsBehindThem) {
  const auto oak = calculateWoodcuttingHoursToGather(tree("oak"), 5000, defaults());
  EXPECT_EQ(oak.successfulChops, 5000);
  EXPECT_EQ(oak.hoursToGather, 5000.0 / 1500);
  EXPECT_EQ(oak.xpGained, 187500);

  auto rations = defaults();
  rations.fellingAxeRations = true;
  const auto yewRates = calculateWoodcuttingTreeRates(tree("yew"), rations);
  const auto yew = calculateWoodcuttingHoursToGather(tree("yew"), 5001, rations);
  EXPECT_EQ(yew.successfulChops, 6252);
  EXPECT_EQ(yew.xpGained, 6252 * yewRates.xpPerChop);
  EXPECT_EQ(yew.hoursToGather, 5001 / yewRates.keptLogsPerHour);  // no rounding of the chops
  EXPECT_EQ(shown(calculateWoodcuttingHoursToGather(tree("yew"), 5000, rations).hoursToGather, 1), 30.5);

  struct Case {
    double quantity;
    std::int64_t chops;
  };
  // The quantity is floored and held between 1 and 1,000,000, with NaN falling back to 5000. Oak
  // at the defaults succeeds on each roll and keeps each log, so the chop count equals the
  // quantity actually used.
  const Case quantities[] = {{0, 1}, {-5, 1}, {2.7, 2}, {2'500'000, 1'000'000}, {kNotANumber, 5000}};
  for (const auto& c : quantities) {
    EXPECT_EQ(calculateWoodcuttingHoursToGather(tree("oak"), c.quantity, defaults()).successfulChops, c.chops)
        << c.quantity;
  }
}

// Counts from 273,742 XP here, giving the same 340,286 logs and 226.9 hours as the plan's oak row.
// From 0 XP the answer is 13,034,431 / 37.5 = 347,584.8, rounded up to 347,585.
TEST(CalculateWoodcuttingLogsToTarget, CountsFromTheExactXp) {
  const double level60 = static_cast<double>(xp::xpForLevel(60));
  const auto oak = calculateWoodcuttingLogsToTarget(tree("oak"), level60, 99, defaults());
  EXPECT_EQ(oak.logsToTarget, 340286);
  EXPECT_EQ(shown(oak.hoursToTarget, 1), 226.9);

  struct Case {
    double currentXp, target;
  };
  // Each of these leaves nothing to earn: a target equal to the level, one below it, one that is
  // no number, and XP already beyond level 99. The results must be plain zeros, never negative.
  const Case reached[] = {{level60, 60}, {level60, 12}, {level60, kNotANumber}, {300e6, 99}};
  for (const auto& c : reached) {
    const auto result = calculateWoodcuttingLogsToTarget(tree("oak"), c.currentXp, c.target, defaults());
    EXPECT_EQ(result.logsToTarget, 0) << c.target;
    EXPECT_EQ(result.hoursToTarget, 0) << c.target;
  }
  // Not a number counts as 0 XP; a target above 99 as 99.
  EXPECT_EQ(calculateWoodcuttingLogsToTarget(tree("oak"), kNotANumber, 120, defaults()).logsToTarget,
            static_cast<std::int64_t>(std::ceil(13'034'431 / 37.5)));
}

}  // namespace
}  // namespace harthwick::woodcutting
