// The smithing operations as the pages and the CLI call them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "harthwick/dispatch.hpp"
#include "support/run_cli.hpp"

namespace {

using nlohmann::json;
using testing::HasSubstr;

// Runs one operation and parses its answer. A refused call records a failure with the error text
// and returns null instead of parsing a message that need not be JSON. EXPECT is used because a
// fatal ASSERT needs a function that returns void.
json call(const char* op, const std::string& args) {
  const auto out = harthwick::dispatch::call(op, args);
  EXPECT_TRUE(out.ok) << out.text;
  return out.ok ? json::parse(out.text) : json();
}

// The keys are the bands' starting levels written as strings. No levels or unlocks are given, so
// the plan runs on the operation's own defaults.
constexpr const char* THREE_PICKS =
    R"({"selections":{"1":"bronze-iron-9-19","30":"iron-steel-14-14","50":"iron-steel-14-14"}})";

TEST(SmithingOperations, FoundryPlanOfThreePicks) {
  const json out = call("smithing.foundryPlan", THREE_PICKS);
  const json& totals = out["result"]["totals"];
  EXPECT_EQ(totals["swords"], 123);
  EXPECT_EQ(totals["shoppingVisits"], 186);
  EXPECT_GT(totals["netGp"].get<double>(), 0);
  EXPECT_EQ(out["invalidSelections"], json::array());
  // Level 70 needs 737627 XP and level 15 needs 2411, and the difference is 735216. A change to
  // the default level range therefore breaks this number first.
  EXPECT_EQ(out["neededXp"], 735216);
  const json& bands = out["result"]["bands"];
  ASSERT_EQ(bands.size(), 3u);
  // The last band takes 105 of the 123 swords in the totals, which leaves 18 for the two bands
  // below it.
  EXPECT_EQ(bands[2]["suggestion"]["swords"], 105);
  EXPECT_EQ(bands[2]["suggestion"]["alloy"]["id"], "iron-steel-14-14");
  const json& firstLine = out["result"]["shoppingByBand"]["1"][0];
  // Compares the whole object, so an added, renamed or dropped field fails here. The order of the
  // keys does not matter.
  EXPECT_EQ(firstLine, json::parse(
                           R"({"shopId":"zekes","itemId":"zekes-bronze-scimitar","count":3,"visits":1,"gp":96,
                               "restockSeconds":60})"));
  EXPECT_EQ(out["result"]["leftovers"], json::object());
}

TEST(SmithingOperations, FoundryPlanReportsAPickTheUnlocksCannotSource) {
  const json out = call("smithing.foundryPlan",
                        R"({"targetLevel":99,"unlocks":["members"],"selections":{"85":"adamant-rune-14-14"}})");
  // A pick that cannot be sourced does not fail the call. Its band key is listed here, and the
  // rest of the plan is still returned.
  EXPECT_EQ(out["invalidSelections"], json::array({"85"}));
  // The band itself stays in the list. Its suggestion key is left out altogether, so readers must
  // test for the key and not for null.
  EXPECT_FALSE(out["result"]["bands"].back().contains("suggestion"));
}

TEST(SmithingOperations, StrategyBandsAsTheCardShowsThem) {
  const json out = call("smithing.strategyBands", R"({"sortBy":"xpPerHour","selections":{"50":"mithril-pure"}})");
  ASSERT_EQ(out["bands"].size(), 3u);
  const json& fifty = out["bands"][2];
  EXPECT_EQ(fifty["key"], "50");
  EXPECT_EQ(fifty["fromLevel"], 50);
  std::vector<std::string> order;
  for (const auto& row : fifty["rows"]) order.push_back(row["alloy"]["id"]);
  // The expected order is that of sortBy xpPerHour. The band's bestNet below is the second entry
  // here, so it cannot simply be read off the first row.
  EXPECT_EQ(order, (std::vector<std::string>{"steel-mithril-14-14", "iron-steel-14-14", "mithril-pure", "steel-pure",
                                             "bronze-iron-9-19"}));
  EXPECT_EQ(fifty["pick"], "mithril-pure");
  EXPECT_EQ(fifty["pickBlocked"], false);
  EXPECT_EQ(fifty["bestNet"], "iron-steel-14-14");
  // Only band 50 was given a selection. A band without one still has the pick key, holding null.
  EXPECT_EQ(out["bands"][0]["pick"], nullptr);
  EXPECT_EQ(out["degenerate"], false);
  const json& first = out["bands"][0]["rows"][0];
  EXPECT_EQ(first["netGp"], 6170);
  EXPECT_EQ(first["xpPerHour"], 4080 * 16);
  EXPECT_FALSE(first.contains("missingUnlockHint"));

  EXPECT_EQ(
      call("smithing.strategyBands", R"({"customMouldScore":0,"mouldPreset":"custom","mistakes":5})")["degenerate"],
      true);
  // With the current level already at the target there is nothing to plan, and the answer is an
  // empty array, not an error.
  EXPECT_EQ(call("smithing.strategyBands", R"({"currentLevel":80,"targetLevel":80})")["bands"], json::array());
}

TEST(SmithingOperations, AllocateClassAndAlloySupply) {
  EXPECT_EQ(call("smithing.allocateClass", R"({"metal":"bronze","demandClass":"flexible","bars":24})"),
            json::parse(R"({"shopId":"horviks","lines":[{"itemId":"horviks-bronze-chainbody","count":10},
                {"itemId":"horviks-bronze-platebody","count":1}],"visits":2,"fillCost":760,"score":2760,
                "overshootBars":0})"));
  // No possible allocation is a successful answer of null. The helper also returns null for a
  // refused call, but then its own EXPECT has already failed the test.
  EXPECT_EQ(call("smithing.allocateClass", R"({"metal":"rune","demandClass":"odd","bars":3})"), nullptr);
  // The raw string needs the x delimiter because the hint ends in a parenthesis followed by a
  // quote, which would close a plain one. The material cost is reported even though the supply is
  // not met.
  EXPECT_EQ(call("smithing.alloySupply", R"({"alloy":"adamant-rune-14-14","unlocks":["qp32"]})"),
            json::parse(R"x({"supplyOk":false,"missingUnlockHint":"enable tier-C shops (Scavvo's Rune Store)",
                "materialGpPerSword":332620})x"));
}

TEST(SmithingOperations, BadArgumentsNameTheProblem) {
  struct Case {
    const char* op;
    const char* args;
    const char* message;
  };
  // Each message is a fragment to be found in the error text. 1e300 has no fractional part but is
  // far beyond any integer type, so it gets the same message as 2.5. An unknown unlock is an error
  // here, while smithing.reviveSettings drops it silently.
  const Case cases[] = {
      {"smithing.allocateClass", R"({"metal":"dragon","demandClass":"odd","bars":3})",
       "field \"metal\" must be one of"},
      {"smithing.allocateClass", R"({"metal":"iron","demandClass":"even","bars":3})", "field \"demandClass\""},
      {"smithing.allocateClass", R"({"metal":"iron","demandClass":"odd","bars":2.5})", "a whole number of bars"},
      {"smithing.allocateClass", R"({"metal":"iron","demandClass":"odd","bars":1e300})", "a whole number of bars"},
      {"smithing.allocateClass", R"({"metal":"iron","demandClass":"odd"})", "missing field \"bars\""},
      {"smithing.alloySupply", R"({"alloy":"rune-pure"})", "field \"alloy\" names no alloy: \"rune-pure\""},
      {"smithing.alloySupply", R"({"alloy":"steel-pure","unlocks":["dragon"]})", "unknown unlock \"dragon\""},
      {"smithing.alloySupply", R"({"alloy":"steel-pure","includeTierC":"yes"})", "field \"includeTierC\""},
      {"smithing.foundryPlan", R"({"selection":{}})", "unknown field \"selection\""},
      {"smithing.strategyBands", R"([1])", "arguments must be a JSON object"},
      {"smithing.data", R"({"x":1})", "unknown field \"x\""},
  };
  for (const auto& c : cases) {
    // Goes to the dispatcher directly, since the helper above would count each expected refusal as
    // a failure.
    const auto out = harthwick::dispatch::call(c.op, c.args);
    EXPECT_FALSE(out.ok) << c.args;
    EXPECT_THAT(out.text, HasSubstr(c.message)) << c.args;
  }
}

TEST(SmithingOperations, DataListsEveryTable) {
  const json data = call("smithing.data", "{}");
  EXPECT_EQ(data["foundryItems"].size(), 111u);
  // Fixed positions tie the test to the table order, so inserting a shop before this one breaks
  // it.
  EXPECT_EQ(data["foundryShops"][11]["requirements"], json::array({"members", "giantDwarf"}));
  EXPECT_EQ(data["blastFurnaceBars"][4]["xpWithGauntlets"], 56.2);
  EXPECT_EQ(data["swordsPerHourBySections"]["5"], 14);
  EXPECT_EQ(data["settings"][1], json::parse(R"({"field":"currentXp","storageKey":"gf:v1:xp","default":null,
      "rule":{"kind":"reviveNullableXp","min":0,"max":200000000},"input":{"min":0,"max":200000000,"whole":true},
      "keptAsStored":false})"));
}

TEST(SmithingOperations, CliPrintsTheBlastFurnaceDefaults) {
  const auto run = harthwick::test::runCli({"smithing.blastFurnace", "{}"});
  // Must stop the test before parsing: on failure the output may hold an error message, and
  // parsing that would throw and hide it.
  ASSERT_EQ(run.exitCode, 0) << run.out;
  const json out = json::parse(run.out);
  EXPECT_EQ(out["rows"][0]["bar"]["id"], "gold");
  EXPECT_EQ(out["rows"][0]["plan"]["totalGp"], 8225671);
  EXPECT_EQ(out["rows"][5]["plan"]["totalGp"], 7302810);
}

}  // namespace
