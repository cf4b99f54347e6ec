/*
 * Checks the route planner against figures worked by hand. herbloreRoute first compares the target
 * with the current level, then counts the bank's XP, and only if some is still missing plans a
 * farm; farmRoute does that last step alone, from one XP total to another. A farm is cut into
 * stages of constant XP per kill, so the kills of a stage are its XP divided by its rate, and the
 * totals follow from the stages. Most tests use a made-up monster with a single drop to keep that
 * division simple; the rest use real monsters to check rules that must hold for any numbers.
 */
#include "harthwick/herblore/route.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "harthwick/herblore/monster_xp.hpp"
#include "harthwick/herblore/supplies.hpp"
#include "harthwick/xp.hpp"

using namespace harthwick::herblore;
using harthwick::xp::xpForLevel;

namespace {

// One grimy Irit leaf a kill: 177.5 XP as Antidote++ (level 79), 106.3 as
// Superantipoison (48), 30 aga paste (an Alco-augmentator, 190 + 14, and 6
// refining: 210 XP) in Mixology.
constexpr MonsterDrop IRIT_DROP[] = {{"irit", DropKind::Grimy, 1}};
// One herb a kill makes herbs equal kills, and with no seed drop the seeds and herb runs stay at
// zero.
const Monster IRIT_FARM{9001, "Irit farm", 1, false, false, IRIT_DROP};

// The gate is off unless asked for, so herbs are valued at potions above the current level too. At
// 100 kills an hour, hours are kills / 100.
HerbloreSettings levels(double current, double target, bool gate = false) {
  HerbloreSettings settings;
  settings.allocation.herbloreLevel = current;
  settings.targetLevel = target;
  settings.allocation.gateByLevel = gate;
  settings.killsPerHour = 100;
  return settings;
}

double xpAt(int level) { return static_cast<double>(xpForLevel(level)); }

const Monster& named(std::string_view name) {
  for (const auto& m : MONSTERS) {
    if (m.name == name) return m;
  }
  // Throwing makes a misspelt name fail the test. A null monster would not: herbloreRoute takes it
  // as a request for suggestions.
  throw std::runtime_error("no monster " + std::string(name));
}

}  // namespace

TEST(Route, ATargetAtOrBelowTheCurrentLevelHasNoRoute) {
  // 70.9 counts as level 70, not as part of the way to 71.
  for (const double target : {70.0, 65.0, 70.9}) {
    const HerbloreRoute route = herbloreRoute(levels(70, target), &IRIT_FARM);
    EXPECT_EQ(route.outcome, RouteOutcome::AlreadyThere) << target;
    EXPECT_EQ(route.currentLevel, 70);
    EXPECT_FALSE(route.bank);
    EXPECT_TRUE(route.farms.empty());
  }
}

TEST(Route, TheBankAloneReachesTheTarget) {
  HerbloreSettings settings = levels(60, 61);
  // Rows are item id, name and amount, separated by tabs. The gate is off, so level 60 doesn't
  // keep the leaves from being valued as Antidote++.
  settings.bankText = "209\tGrimy irit leaf\t1000";  // 1000 Antidote++: 177,500 XP
  const HerbloreRoute route = herbloreRoute(settings, &IRIT_FARM);
  EXPECT_EQ(route.outcome, RouteOutcome::BankReaches);
  ASSERT_TRUE(route.bank);
  EXPECT_EQ(route.bank->xp, 177'500);
  EXPECT_EQ(route.bank->fromXp, 273'742);
  EXPECT_EQ(route.bank->toXp, 273'742 + 177'500);
  EXPECT_EQ(route.bank->levelReached, 65);  // 449,428 <= 451,242 < 496,254
  // 451,242 less the 302,288 that level 61 starts at: 148,954 XP to spare.
  EXPECT_EQ(route.bank->pastTargetXp, 273'742 + 177'500 - 302'288);
  EXPECT_EQ(route.missingXp, 0);
  EXPECT_TRUE(route.farms.empty());
}

TEST(Route, TheBankThenOneStageOfFarming) {
  HerbloreSettings settings = levels(70, 75);
  settings.bankText = "209\tGrimy irit leaf\t100";  // 17,750 XP
  const HerbloreRoute route = herbloreRoute(settings, &IRIT_FARM);
  ASSERT_EQ(route.outcome, RouteOutcome::Farm);
  EXPECT_EQ(route.bank->toXp, 737'627 + 17'750);
  // 755,377 is still short of level 71, so the bank moves the XP but not the level.
  EXPECT_EQ(route.bank->levelReached, 70);
  EXPECT_EQ(route.missingXp, 1'210'421 - 755'377);
  ASSERT_EQ(route.farms.size(), 1u);
  const FarmRoute& farm = route.farms[0];
  EXPECT_FALSE(farm.stop);
  ASSERT_EQ(farm.stages.size(), 1u);
  const RouteStage& stage = farm.stages[0];
  EXPECT_EQ(stage.fromLevel, 70);
  EXPECT_EQ(stage.toLevel, 75);
  // Farming starts from where the bank ends, not from the start of level 70.
  EXPECT_EQ(stage.fromXp, 755'377);
  EXPECT_EQ(stage.toXp, 1'210'421);
  EXPECT_EQ(stage.xpPerKill, 177.5);
  // About 2,563.63 kills, or 25.64 hours. Kills stay fractional; rounding them up would break the
  // sums over stages.
  EXPECT_DOUBLE_EQ(stage.kills, 455'044 / 177.5);
  EXPECT_DOUBLE_EQ(*stage.hours, 455'044 / 177.5 / 100);
  EXPECT_DOUBLE_EQ(stage.herbs, stage.kills);
  EXPECT_EQ(stage.seeds, 0);
  EXPECT_DOUBLE_EQ(farm.totals.kills, stage.kills);
  EXPECT_DOUBLE_EQ(*farm.totals.hours, *stage.hours);
  EXPECT_EQ(farm.totals.herbRuns, 0);
  EXPECT_EQ(farm.totals.patches, 10u);
}

// With the gate on, Antidote++ opens at 79; the Mixology levels on the way change
// nothing (no Irit goes there), so they end no stage.
TEST(Route, AGateOpeningMidFarmEndsAStageExactlyAtThatLevelsXp) {
  const FarmRoute farm = farmRoute(IRIT_FARM, 100, xpAt(70), xpAt(85), levels(70, 85, true));
  ASSERT_EQ(farm.stages.size(), 2u);
  const RouteStage& before = farm.stages[0];
  const RouteStage& after = farm.stages[1];
  EXPECT_EQ(before.fromLevel, 70);
  EXPECT_EQ(before.toLevel, 79);
  EXPECT_EQ(before.xpPerKill, 106.3);
  // The stage ends on the table's XP for 79 itself, not after a whole number of kills, so exact
  // equality holds and the next stage starts from the same value.
  EXPECT_EQ(before.toXp, xpAt(79));
  EXPECT_EQ(after.fromXp, xpAt(79));
  EXPECT_EQ(after.fromLevel, 79);
  EXPECT_EQ(after.toLevel, 85);
  EXPECT_EQ(after.xpPerKill, 177.5);
  // 1,061,181 / 106.3 is about 9,983 kills; the second stage takes 1,459,786 / 177.5, about 8,224.
  EXPECT_DOUBLE_EQ(before.kills, (xpAt(79) - xpAt(70)) / 106.3);
  EXPECT_DOUBLE_EQ(after.kills, (xpAt(85) - xpAt(79)) / 177.5);

  // Without the gate the farm is valued at Antidote++ from the start.
  const FarmRoute ungated = farmRoute(IRIT_FARM, 100, xpAt(70), xpAt(85), levels(70, 85, false));
  ASSERT_EQ(ungated.stages.size(), 1u);
  EXPECT_EQ(ungated.stages[0].xpPerKill, 177.5);
}

TEST(Route, AFarmWorthNothingBelowMixologyStops) {
  HerbloreSettings settings = levels(40, 70, true);
  settings.allocation.enabledPotionIds = PotionIdSet::of(std::vector<std::string>{"superantipoison"});  // level 48
  const FarmRoute farm = farmRoute(IRIT_FARM, 100, xpAt(40), xpAt(70), settings);
  ASSERT_TRUE(farm.stop);
  EXPECT_EQ(farm.stop->fromLevel, 40);
  EXPECT_EQ(farm.stop->untilLevel, 60);
  // Nothing is earned before the stop, so the whole distance from 40 to 70 is still missing.
  EXPECT_EQ(farm.stop->missingXp, xpAt(70) - xpAt(40));
  EXPECT_TRUE(farm.stages.empty());
  EXPECT_EQ(farm.totals.kills, 0);
  // Zero rather than empty: the kill rate is known, there is just nothing to farm.
  EXPECT_EQ(*farm.totals.hours, 0);
}

TEST(Route, EachStagesKillsTimesItsXpPerKillAddUpToTheMissingXp) {
  const struct {
    const char* monster;
    double current;
    double target;
  } cases[] = {{"Aberrant spectre", 62, 95}, {"Nechryael", 45, 99}, {"Turoth", 59.5, 82}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.monster);
    HerbloreSettings settings = levels(c.current, c.target, true);
    settings.bankText = "207\tGrimy ranarr weed\t300";
    const HerbloreRoute route = herbloreRoute(settings, &named(c.monster));
    ASSERT_EQ(route.outcome, RouteOutcome::Farm);
    const FarmRoute& farm = route.farms.at(0);
    ASSERT_FALSE(farm.stop);
    // The checks between neighbouring stages below need at least two stages to compare.
    EXPECT_GT(farm.stages.size(), 1u);
    double earned = 0;
    for (std::size_t i = 0; i < farm.stages.size(); ++i) {
      const RouteStage& stage = farm.stages[i];
      earned += stage.kills * stage.xpPerKill;
      // The first stage has no neighbour before it, and i - 1 would wrap around; its start is
      // checked against the bank after the loop.
      if (i == 0) continue;
      EXPECT_EQ(stage.fromXp, farm.stages[i - 1].toXp);
      // Neighbours with equal rates must be merged, so a level that opens nothing useful ends no
      // stage.
      EXPECT_NE(stage.xpPerKill, farm.stages[i - 1].xpPerKill);
    }
    EXPECT_EQ(farm.stages.front().fromXp, route.bank->toXp);
    EXPECT_EQ(farm.stages.back().toXp, route.goalXp);
    // Each stage's kills came from a division, so multiplying back can be off by rounding. The
    // margin is relative: 0.000005 XP on 5,000,000.
    EXPECT_NEAR(earned, route.missingXp, 1e-12 * route.missingXp);
  }
}

TEST(Route, WithTheGateOffTheFarmsRateIsTheMonsterXpBankSetupFigure) {
  for (const char* name : {"Aberrant spectre", "Nechryael", "Cave horror"}) {
    SCOPED_TRACE(name);
    HerbloreSettings settings = levels(50, 90);
    settings.killsPerHour = 250;
    // Sends part of the drops to Mixology, so the two calculations must agree on paste XP as well
    // as potion XP.
    settings.allocation.enabledPotionIds.erase("attack-potion");  // Guam leaf to Mixology
    const Monster& monster = named(name);
    const FarmRoute farm = farmRoute(monster, 250, xpAt(50), xpAt(90), settings);
    ASSERT_EQ(farm.stages.size(), 1u);
    // The same rate reached by another path: monsterResult gives XP per hour, so the route's XP
    // per kill is multiplied by 250 to compare.
    const double bankSetup =
        monsterResult(monster, 250, settings.farming, settings.allocation).configured.totalXpPerHour;
    EXPECT_NEAR(farm.stages[0].xpPerKill * 250, bankSetup, 1e-9 * bankSetup);
    const double hours = (xpAt(90) - xpAt(50)) / bankSetup;
    EXPECT_NEAR(*farm.totals.hours, hours, 1e-9 * hours);
  }
}

// 20 Irit in the bank make Antidote++ with 20 magic roots and 20 coconut milk;
// the farm's Irit need one of each a kill. A shortfall's herbs, not made, would
// each earn 210 XP as paste: gathering for them lowers the total by 32.5 a herb.
TEST(Route, TheGatheringListAgainstAHandCount) {
  HerbloreSettings settings = levels(80, 81);
  settings.bankText = "209\tGrimy irit leaf\t20\n6051\tMagic roots\t50\n5935\tCoconut milk\t1000";
  const HerbloreRoute route = herbloreRoute(settings, &IRIT_FARM);
  ASSERT_EQ(route.outcome, RouteOutcome::Farm);
  // 206,750 XP between the levels less 3,550 from the bank's 20 Irit leaves 203,200, or about
  // 1,144.8 kills.
  EXPECT_EQ(route.missingXp, 2'192'818 - 1'986'068 - 20 * 177.5);
  const FarmRoute& farm = route.farms.at(0);
  const double kills = route.missingXp / 177.5;
  // Supply order: the 25 secondary categories, then the bases.
  ASSERT_EQ(farm.gather.size(), 2u);
  const struct {
    const char* supply;
    double inBank;
  } expected[] = {{"magic roots", 50}, {"coconut milk", 1000}};
  for (std::size_t i = 0; i < 2; ++i) {
    const SupplyToGather& entry = farm.gather[i];
    SCOPED_TRACE(expected[i].supply);
    EXPECT_EQ(supplyKey(entry.supply), expected[i].supply);
    EXPECT_DOUBLE_EQ(entry.need, kills);
    EXPECT_EQ(entry.inBank, expected[i].inBank);
    EXPECT_EQ(entry.bankUses, 20);
    // The bank's own potions take their 20 first. That leaves 30 magic roots, short by about
    // 1,114.8, and 980 coconut milk, short by about 164.8.
    EXPECT_DOUBLE_EQ(entry.shortBy, kills - (expected[i].inBank - 20));
    EXPECT_DOUBLE_EQ(entry.potionXp, entry.shortBy * 177.5);
    // 177.5 as a potion less 210 as paste is -32.5 a herb.
    EXPECT_NEAR(entry.totalXpChange, entry.shortBy * -32.5, 1e-9 * kills);
  }

  // Stock enough for bank and farm: nothing is short, and nothing is priced.
  settings.bankText = "209\tGrimy irit leaf\t20\n6051\tMagic roots\t5000\n5935\tCoconut milk\t5000";
  for (const SupplyToGather& entry : herbloreRoute(settings, &IRIT_FARM).farms.at(0).gather) {
    EXPECT_EQ(entry.shortBy, 0);
    EXPECT_EQ(entry.potionXp, 0);
    EXPECT_EQ(entry.totalXpChange, 0);
  }
}

TEST(Route, WithoutAMonsterTheRankingsBestThreeAreGivenInKills) {
  HerbloreSettings settings = levels(70, 80);
  // Null asks for suggestions. The settings still hold 100 kills an hour, but that rate is not
  // applied to monsters the player didn't choose, so the farms below carry kills and no hours.
  const HerbloreRoute route = herbloreRoute(settings, nullptr);
  EXPECT_TRUE(route.suggested);
  ASSERT_EQ(route.farms.size(), SUGGESTED_FARMS);
  // Best first; the order is checked as well as the choice.
  const char* best[] = {"Aberrant spectre", "Nechryael", "Deviant spectre"};
  for (std::size_t i = 0; i < SUGGESTED_FARMS; ++i) {
    const FarmRoute& farm = route.farms[i];
    EXPECT_EQ(farm.monster->name, best[i]);
    EXPECT_FALSE(farm.killsPerHour);
    EXPECT_FALSE(farm.totals.hours);
    EXPECT_GT(farm.totals.kills, 0);
    for (const RouteStage& stage : farm.stages) EXPECT_FALSE(stage.hours);
  }
}
