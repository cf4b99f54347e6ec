/*
 * Runs the herblore.route operation on JSON arguments and checks the JSON that comes back. The
 * first test goes through the command-line runner; the others use routeOf, which sends the
 * arguments to dispatch and parses the reply. Together they pin the outcome strings, the fields
 * that turn null or empty, and how the bank, missing XP and farm figures fit together.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "harthwick/dispatch.hpp"
#include "herblore/fixtures.hpp"
#include "support/run_cli.hpp"

using harthwick::dispatch::call;
using nlohmann::json;

namespace {

json routeOf(const json& args) {
  const auto out = call("herblore.route", args.dump());
  // ASSERT needs a function returning void, so a failed call is recorded here with its text, and
  // null JSON is returned instead of parsing it.
  EXPECT_TRUE(out.ok) << out.text;
  return out.ok ? json::parse(out.text) : json();
}

long rounded(const json& value) { return std::lround(value.get<double>()); }

}  // namespace

// The example bank at Herblore 70 with target 90, farming Aberrant spectres at 250 kills an hour.
TEST(RouteOperation, CliRoutesTheExampleBankToNinety) {
  const json args = {{"bankText", harthwick::test::exampleBank()},
                     {"herbloreLevel", 70},
                     {"targetLevel", 90},
                     {"monsterId", 2},
                     {"killsPerHour", 250}};
  const auto run = harthwick::test::runCli({"herblore.route"}, args.dump());
  // Must stop here on failure: json::parse throws on output that isn't JSON.
  ASSERT_EQ(run.exitCode, 0) << run.out;
  const json route = json::parse(run.out);
  EXPECT_EQ(route["outcome"], "farm");
  EXPECT_EQ(route["startXp"], 737'627);
  EXPECT_EQ(route["goalXp"], 5'346'332);
  EXPECT_EQ(route["bank"]["fromXp"], 737'627);
  EXPECT_EQ(rounded(route["bank"]["toXp"]), 1'052'223);
  EXPECT_EQ(route["bank"]["levelReached"], 73);
  // 5,346,332 - 1,052,223: the goal less the XP the bank reaches.
  EXPECT_EQ(rounded(route["missingXp"]), 4'294'109);

  ASSERT_EQ(route["farms"].size(), 1u);
  const json& farm = route["farms"][0];
  EXPECT_EQ(farm["monster"]["name"], "Aberrant spectre");
  EXPECT_EQ(farm["killsPerHour"], 250);
  EXPECT_TRUE(farm["stop"].is_null());
  ASSERT_EQ(farm["stages"].size(), 1u);  // the gate is off: one rate all the way
  const json& stage = farm["stages"][0];
  EXPECT_EQ(stage["fromLevel"], 73);
  EXPECT_EQ(stage["toLevel"], 90);
  EXPECT_EQ(rounded(stage["xpPerKill"]), 229);
  // 4,294,109 XP at about 229 a kill. The rate is only pinned to the nearest whole number, and
  // 228.5 to 229.5 gives 18,793 down to 18,711 kills, hence the margin of 50.
  EXPECT_NEAR(stage["kills"].get<double>(), 18'750, 50);
  EXPECT_EQ(rounded(stage["hours"]), 75);
  EXPECT_EQ(farm["totals"]["kills"], stage["kills"]);
  EXPECT_EQ(farm["totals"]["hours"], stage["hours"]);
  EXPECT_EQ(farm["totals"]["patches"], 10);
  // Ten patches take ten seeds a run, and a part run counts as a whole one: 101 seeds would need
  // 11 runs.
  EXPECT_EQ(farm["totals"]["herbRuns"], std::ceil(farm["totals"]["seeds"].get<double>() / 10));
  EXPECT_FALSE(farm["gather"].empty());
}

TEST(RouteOperation, OutcomesWithoutAFarm) {
  const json already = routeOf({{"herbloreLevel", 90}, {"targetLevel", 85}});
  EXPECT_EQ(already["outcome"], "alreadyThere");
  EXPECT_EQ(already["currentLevel"], 90);
  EXPECT_TRUE(already["bank"].is_null());
  EXPECT_TRUE(already["farms"].empty());

  const json bank = routeOf({{"bankText", harthwick::test::exampleBank()}, {"herbloreLevel", 70}, {"targetLevel", 72}});
  EXPECT_EQ(bank["outcome"], "bankReaches");
  EXPECT_EQ(bank["bank"]["levelReached"], 73);
  // The same bank passes level 72, which starts at 899,257 XP, by 152,966.
  EXPECT_EQ(rounded(bank["bank"]["pastTargetXp"]), 1'052'223 - 899'257);
  EXPECT_TRUE(bank["farms"].empty());
}

TEST(RouteOperation, WithoutAMonsterTheFarmsAreSuggestedInKills) {
  for (const json& monsterId : {json(nullptr), json(3)}) {  // none, and an id that names none
    const json route = routeOf({{"herbloreLevel", 70}, {"targetLevel", 80}, {"monsterId", monsterId}});
    EXPECT_TRUE(route["suggested"]);
    ASSERT_EQ(route["farms"].size(), 3u);
    EXPECT_EQ(route["farms"][0]["monster"]["name"], "Aberrant spectre");
    for (const json& farm : route["farms"]) {
      // Null, not zero, marks a time that can't be told without a kill rate.
      EXPECT_TRUE(farm["killsPerHour"].is_null());
      EXPECT_TRUE(farm["totals"]["hours"].is_null());
    }
  }
}

TEST(RouteOperation, AFarmWithNoXpBelowMixologySaysWhere) {
  const json route = routeOf({{"herbloreLevel", 40},
                              {"targetLevel", 70},
                              {"gateByLevel", true},
                              {"enabledPotionIds", json::array()},
                              {"monsterId", 2}});
  const json& farm = route["farms"][0];
  // With no potion enabled only Mixology can give XP, and it opens at 60, so no stage can start
  // from 40.
  EXPECT_TRUE(farm["stages"].empty());
  EXPECT_EQ(farm["stop"]["fromLevel"], 40);
  EXPECT_EQ(farm["stop"]["untilLevel"], 60);
  EXPECT_EQ(farm["stop"]["missingXp"], route["missingXp"]);
}
