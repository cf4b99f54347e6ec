// The Woodcutting and Fletching operations as the pages and the CLI call them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "harthwick/dispatch.hpp"
#include "support/run_cli.hpp"

namespace {

using harthwick::dispatch::call;
using nlohmann::json;
using testing::HasSubstr;

// Returns the parsed answer. A refused call is recorded with its operation and arguments, and null
// is returned so that the error text is not parsed as JSON.
json ok(std::string_view operation, std::string_view arguments) {
  const auto out = call(operation, arguments);
  EXPECT_TRUE(out.ok) << operation << " " << arguments << ": " << out.text;
  return out.ok ? json::parse(out.text) : json();
}

TEST(WoodcuttingOperations, SettingsReviveByTheirLoadRules) {
  struct Case {
    const char* op;
    const char* stored;
    const char* field;
    json revived;
  };
  // A number out of range moves to the nearest limit: 0 becomes 1 and 2500000 becomes 1000000. A
  // value of the wrong type is not converted but replaced by the default, so the string "7000"
  // loads as 5000 and "no" as true. For currentXp that default is null, which is different from an
  // XP of 0.
  const Case cases[] = {
      {"woodcutting.reviveSettings", R"({})", "axe", "dragon"},
      {"woodcutting.reviveSettings", R"({"axe":"infernal"})", "axe", "dragon"},
      {"woodcutting.reviveSettings", R"({"axe":"crystal"})", "axe", "crystal"},
      {"woodcutting.reviveSettings", R"({"gatherQuantity":0})", "gatherQuantity", 1},
      {"woodcutting.reviveSettings", R"({"gatherQuantity":2500000})", "gatherQuantity", 1000000},
      {"woodcutting.reviveSettings", R"({"gatherQuantity":"7000"})", "gatherQuantity", 5000},
      {"woodcutting.reviveSettings", R"({"currentLevel":42.9})", "currentLevel", 42},
      {"woodcutting.reviveSettings", R"({"currentLevel":"75"})", "currentLevel", 60},
      {"woodcutting.reviveSettings", R"({"targetLevel":150})", "targetLevel", 99},
      {"woodcutting.reviveSettings", R"({"currentXp":-20})", "currentXp", 0},
      {"woodcutting.reviveSettings", R"({"currentXp":250000000})", "currentXp", 200000000},
      {"woodcutting.reviveSettings", R"({"currentXp":"5"})", "currentXp", nullptr},
      {"woodcutting.reviveSettings", R"({"currentXp":null})", "currentXp", nullptr},
      {"woodcutting.reviveSettings", R"({"inGuild":"no"})", "inGuild", true},
      {"woodcutting.reviveSettings", R"({"inGuild":false})", "inGuild", false},
      {"fletching.reviveSettings", R"({})", "currentLevel", 20},
      {"fletching.reviveSettings", R"({})", "targetLevel", 90},
      {"fletching.reviveSettings", R"({"supplyMode":"chopped"})", "supplyMode", "banked"},
      {"fletching.reviveSettings", R"({"supplyMode":"selfSufficient"})", "supplyMode", "selfSufficient"},
      {"fletching.reviveSettings", R"({"woodcuttingLevel":[]})", "woodcuttingLevel", 75},
      {"fletching.reviveSettings", R"({"logBasket":1})", "logBasket", true},
  };
  // Using at makes a missing field throw, so an expected null cannot be met by a field that is
  // absent.
  for (const auto& c : cases) EXPECT_EQ(ok(c.op, c.stored).at(c.field), c.revived) << c.op << " " << c.stored;
}

TEST(WoodcuttingOperations, DataListsTablesConstantsAndSettingFields) {
  const json wood = ok("woodcutting.data", "{}");
  EXPECT_EQ(wood.at("axes").size(), 9u);
  EXPECT_EQ(wood.at("axeIds").front(), "bronze");
  EXPECT_EQ(wood.at("trees").at(7), json::parse(R"({"id":"redwood","name":"Redwood","logName":"Redwood logs",
      "woodcuttingLevel":90,"xpPerLog":380.0,"inGuild":true})"));
  std::size_t pairs = 0;
  // Counts the axes under each tree. Eight trees with nine axes each give 72, so a pair missing
  // from the table shows up as a smaller number.
  for (const auto& [tree, byAxe] : wood.at("successChances").items()) pairs += byAxe.size();
  EXPECT_EQ(pairs, 72u);
  EXPECT_EQ(wood.at("successChances").at("redwood").at("crystal"), json::parse(R"({"low":8,"high":35})"));
  EXPECT_EQ(wood.at("constants").at("gatherQuantityMax"), 1000000);
  // The allowed list follows the order of the axes table, and comparing arrays is sensitive to
  // order. The index fixes the position of the setting as well.
  EXPECT_EQ(wood.at("settings").at(4), json::parse(R"({"field":"axe","storageKey":"woodcutting:v1:axe",
      "default":"dragon","rule":{"kind":"oneOf","allowed":["bronze","iron","steel","black","mithril",
      "adamant","rune","dragon","crystal"]},"input":null,"keptAsStored":false})"));
  EXPECT_EQ(wood.at("settings").at(1), json::parse(R"({"field":"currentXp","storageKey":"woodcutting:v1:xp",
      "default":null,"rule":{"kind":"reviveNullableXp","min":0,"max":200000000},
      "input":{"min":0,"max":200000000,"whole":true},"keptAsStored":false})"));

  const json fletch = ok("fletching.data", "{}");
  EXPECT_EQ(fletch.at("logs").size(), 6u);
  EXPECT_EQ(fletch.at("constants").at("valeTotemsUnlockLevelsLabel"), "20/35/50/65/80/90");
  EXPECT_EQ(fletch.at("settings").at(4).at("storageKey"), "fletching:v1:supplyMode");
}

TEST(WoodcuttingOperations, ModelOperationsTakeLenientValues) {
  EXPECT_EQ(ok("woodcutting.resolveEffectiveAxe", R"({"level":60,"axe":"dragon"})"), "rune");
  // Both values are unusable and neither is an error: the level falls back to 75 and the unknown
  // axe to dragon, which 75 allows.
  EXPECT_EQ(ok("woodcutting.resolveEffectiveAxe", R"({"level":"sixty","axe":"infernal"})"), "dragon");
  // The result of 38 in 256 is above the table's high of 35 for this pair, so a level past 99
  // carries the chance beyond that figure. Dividing by a power of two is exact, which lets the
  // test compare for equality.
  EXPECT_EQ(ok("woodcutting.successChance", R"({"level":106,"axe":"crystal","tree":"redwood"})"), 38.0 / 256);

  const json rates = ok("woodcutting.treeRates", R"({"tree":"yew","options":{"woodcuttingLevel":"x"}})");
  EXPECT_EQ(rates.at("effectiveLevel"), 60);  // level 60, outside the guild, dragon resolved to rune
  // Comparing the complete answers shows that the bad level and the omitted axe change nothing
  // else in the rates.
  EXPECT_EQ(rates, ok("woodcutting.treeRates", R"({"tree":"yew","options":{"woodcuttingLevel":60,"axe":"rune"}})"));

  const json gather =
      ok("woodcutting.hoursToGather",
         R"({"tree":"yew","quantity":5001,"options":{"woodcuttingLevel":60,"fellingAxeRations":true}})");
  // With rations more chops are needed than logs wanted: 5001 times 1.25 is 6251.25, rounded up to
  // 6252. A quantity of 5000 would give a whole 6250 and leave the rounding untested.
  EXPECT_EQ(gather.at("successfulChops"), 6252);
  // A null quantity falls back to 5000, and without rations the chops equal the logs.
  EXPECT_EQ(ok("woodcutting.hoursToGather", R"({"tree":"oak","quantity":null})").at("successfulChops"), 5000);

  const json target =
      ok("woodcutting.logsToTarget",
         R"({"tree":"oak","currentXp":273742,"targetLevel":99,"options":{"woodcuttingLevel":60,"inGuild":true}})");
  // Level 99 needs 13034431 XP, so 12760689 remain from 273742. At 37.5 XP per oak log that is
  // 340285.04 logs, rounded up because the last log must reach the target.
  EXPECT_EQ(target.at("logsToTarget"), 340286);

  const json totem = ok("fletching.valeTotemRates", R"({"log":"oak"})");
  EXPECT_EQ(totem.at("banked").at("cycleSeconds"), 320);
  EXPECT_EQ(totem.at("selfSufficient").at("gatherSecondsPerRun"), 96);
  // Having no self-sufficient figures is a null inside a successful answer, so callers must check
  // for it before reading the fields.
  EXPECT_TRUE(ok("fletching.valeTotemRates", R"({"log":"redwood"})").at("selfSufficient").is_null());
}

TEST(WoodcuttingOperations, BadShapesAreErrorsNamingTheField) {
  struct Case {
    const char* op;
    const char* args;
    const char* message;
  };
  // Values may be lenient, but shapes are not: an unknown axe name is accepted above, while an axe
  // given as the number 7 is refused. Nested fields are named with their path, as in
  // options.guild. Teak is a valid tree but no totem log, so it is refused only where a log is
  // asked for.
  const Case cases[] = {
      {"woodcutting.logsToLevelPlan", R"({"level":60})", "unknown field \"level\" (expected one of: currentLevel,"},
      {"woodcutting.gatherTimePlan", R"([])", "arguments must be a JSON object, got array"},
      {"fletching.valeTotemsPlan", R"("banked")", "arguments must be a JSON object, got string"},
      {"woodcutting.treeRates", R"({"tree":"elder"})", "field \"tree\" must be one of oak, willow, teak"},
      {"woodcutting.treeRates", R"({})", "missing field \"tree\""},
      {"woodcutting.treeRates", R"({"tree":"oak","options":{"guild":true}})", "unknown field \"options.guild\""},
      {"woodcutting.treeRates", R"({"tree":"oak","options":{"inGuild":"yes"}})",
       "field \"options.inGuild\" must be true or false, got string"},
      {"woodcutting.treeRates", R"({"tree":"oak","options":{"axe":7}})", "field \"options.axe\" must be a string"},
      {"woodcutting.treeRates", R"({"tree":"oak","options":[]})", "field \"options\" must be a JSON object"},
      {"fletching.valeTotemRates", R"({"log":"teak"})", "field \"log\" must be one of oak, willow, maple"},
      {"woodcutting.data", R"({"x":1})", "unknown field \"x\""},
  };
  for (const auto& c : cases) {
    // Calls the dispatcher without the helper, because here a refusal is the expected result.
    const auto out = call(c.op, c.args);
    EXPECT_FALSE(out.ok) << c.op << " " << c.args;
    EXPECT_THAT(out.text, HasSubstr(c.message)) << c.op << " " << c.args;
  }
}

TEST(WoodcuttingOperations, PlansGiveThePageRowsFromTheCli) {
  const auto run = harthwick::test::runCli({"woodcutting.logsToLevelPlan", "{}"});
  // Stops before parsing, and shows the captured output, which also holds what went to standard
  // error.
  ASSERT_EQ(run.exitCode, 0) << run.out;
  const json plan = json::parse(run.out);
  // The default axe is dragon, but the default level of 60 is one short of it, so the plan works
  // with rune.
  EXPECT_EQ(plan.at("effectiveAxe"), "rune");
  ASSERT_EQ(plan.at("rows").size(), 8u);
  const json& oak = plan.at("rows").at(0);
  EXPECT_EQ(oak.at("tree").at("id"), "oak");
  // The defaults run from level 60 to 99, so this is the same figure as the logsToTarget operation
  // gives for 273742 XP.
  EXPECT_EQ(oak.at("cells").at("logsToTarget"), 340286);
  EXPECT_EQ(oak.at("logsAndHours").at("logsToTarget"), 340286);
  EXPECT_EQ(oak.at("rates").at("successProbability"), 1);
  const json& teak = plan.at("rows").at(2);
  // A blanked row stays in the list so that the row positions hold. Its hourly cell is null, while
  // the XP per log is still filled in.
  EXPECT_TRUE(teak.at("blanked").get<bool>());
  EXPECT_TRUE(teak.at("cells").at("xpPerHour").is_null());
  EXPECT_EQ(teak.at("cells").at("xpPerLog"), 85);

  const json gather = ok("woodcutting.gatherTimePlan", R"({"gatherQuantity":5001,"fellingAxeRations":true})");
  EXPECT_EQ(gather.at("gatherQuantity"), 5001);
  // The plan must agree with hoursToGather above, both in its own field and in the yew row: 5001
  // logs take 6252 chops.
  EXPECT_EQ(gather.at("rationsChops"), 6252);
  EXPECT_EQ(gather.at("rows").at(5).at("gather").at("successfulChops"), 6252);
  // The key must be present and hold null, since at would throw if it were left out.
  EXPECT_EQ(gather.at("rows").at(2).at("cells").at("resultingLevel"), nullptr);

  // A stored target that is no number loads as the default, 90; the plan of that target.
  EXPECT_EQ(ok("fletching.reviveSettings", R"({"targetLevel":"x"})").at("targetLevel"), 90);
  const json totems = ok("fletching.valeTotemsPlan", R"({"supplyMode":"selfSufficient","targetLevel":90})");
  EXPECT_EQ(totems.at("supplyMode"), "selfSufficient");
  const json& redwood = totems.at("rows").at(5);
  EXPECT_EQ(redwood.at("logsToTarget").at("banked"), 7053);
  // Redwood needs Woodcutting 90 and the default level is 75. The self-sufficient figures are null
  // for this row, while the banked count is still given, so the two supply modes must be checked
  // separately.
  EXPECT_TRUE(redwood.at("logsToTarget").at("selfSufficient").is_null());
  EXPECT_TRUE(redwood.at("cells").at("selfSufficient").at("xpPerRun").is_null());
  // The oak row has real numbers in the same cells, which shows that the nulls belong to the
  // redwood row and not to the supply mode.
  EXPECT_EQ(totems.at("rows").at(0).at("cells").at("selfSufficient").at("cycleSeconds"), 366);
}

}  // namespace
