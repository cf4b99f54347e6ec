/*
 * Drives the herblore operations through their JSON interface and checks the JSON or the error
 * text that comes back. Requests take one of two routes: runCli gives an exit code and output for
 * a command line, while call dispatches in the process and returns an ok flag with a text. callOk
 * wraps the second route for requests that must succeed; tests of refusals use call directly and
 * look at the flag or the message. Expected figures rest on the shared example bank or on short
 * banks written in place, whose lines hold item id, name and quantity separated by tabs.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "harthwick/dispatch.hpp"
#include "herblore/fixtures.hpp"
#include "support/run_cli.hpp"

using harthwick::dispatch::call;
using nlohmann::json;
using testing::HasSubstr;

namespace {

json callOk(const char* op, const json& args) {
  const auto out = call(op, args.dump());
  // EXPECT rather than ASSERT, because gtest's ASSERT macros work only in functions returning
  // void. The test goes on with a JSON null after a failure; null can also be a valid result, and
  // the failure recorded here is what tells the two apart.
  EXPECT_TRUE(out.ok) << op << ": " << out.text;
  return out.ok ? json::parse(out.text) : json();
}

}  // namespace

TEST(HerbloreOperations, CliComputesTheExampleBank) {
  const auto run =
      harthwick::test::runCli({"herblore.compute"}, json{{"bankText", harthwick::test::exampleBank()}}.dump());
  // Stops the test on a failed run and prints the output, since the next step parses that output
  // as JSON.
  ASSERT_EQ(run.exitCode, 0) << run.out;
  const json result = json::parse(run.out);
  std::vector<std::string> chosen;
  // The results follow the potion table, not the order of herbs in the bank. ElementsAre checks
  // that order too, so moving a potion in the table changes this expectation.
  for (const auto& entry : result["potions"]["results"]) {
    if (entry["chosen"]) chosen.push_back(entry["potionId"]);
  }
  EXPECT_THAT(chosen, testing::ElementsAre("prayer-potion", "goading-potion", "super-restore", "surge-potion",
                                           "menaphite-remedy"));
  const json& usage = result["mixology"]["recipeUsage"];
  ASSERT_EQ(usage.size(), 2u);
  EXPECT_EQ(usage[0]["recipeId"], "ALA");
  // Recipe counts are real numbers, so they are rounded first: a count such as 404.7 passes as
  // 405.
  EXPECT_EQ(std::lround(usage[0]["count"].get<double>()), 405);
  EXPECT_EQ(usage[1]["recipeId"], "ALL");
  EXPECT_EQ(std::lround(usage[1]["count"].get<double>()), 118);
  EXPECT_EQ(result["mixology"]["paste"], (json{{"mox", 0}, {"aga", 9276}, {"lye", 6410}}));
  EXPECT_EQ(result["parse"]["ignoredCount"], 2);
  // The 154 units join the harralander held as herbs with that held as water unfinished potions;
  // the form shows only in the allocation's portions.
  EXPECT_EQ(result["herbUnits"][3], (json{{"herbId", "harralander"}, {"units", 154}}));
}

TEST(HerbloreOperations, CliLimitsTheExampleBankToItsSecondaries) {
  // The added line puts 10 water unfinished irit potions in the bank, which holds no secondary
  // they could use, so they must come out as a portion without a potion.
  const json args = {{"bankText", harthwick::test::exampleBank() + "\n101\tIrit potion (unf)\t10"},
                     {"limitToSecondaries", true}};
  const auto run = harthwick::test::runCli({"herblore.compute"}, args.dump());
  ASSERT_EQ(run.exitCode, 0) << run.out;
  const json result = json::parse(run.out);
  // The index is the Prayer potion's place in the potion table; the next check guards against a
  // table that has shifted.
  const json& prayer = result["potions"]["results"][10];
  EXPECT_EQ(prayer["potionId"], "prayer-potion");
  EXPECT_EQ(prayer["made"], 229);
  EXPECT_EQ(prayer["xp"], 229 * 87.5);
  // With the limit on, "made" is what the secondaries allow and "units" what the herbs allow: 87
  // herbs plus 60 seeds at about 9.198 each, about 638.86, against 229 made.
  EXPECT_NEAR(prayer["units"].get<double>(), 87 + 60 * 6 / (1 - 89.0 / 256), 1e-9);  // what the ranarr alone would make

  json portions = json::array();
  // Only the two herbs under test are kept, in the order the allocation lists them, so portions of
  // other herbs do not shift the indexes below.
  for (const auto& portion : result["allocation"]["portions"])
    if (portion["herbId"] == "ranarr" || portion["herbId"] == "irit") portions.push_back(portion);
  ASSERT_EQ(portions.size(), 3u);
  EXPECT_EQ(portions[0], (json{{"herbId", "ranarr"}, {"form", "herb"}, {"potionId", "prayer-potion"}, {"units", 229}}));
  // The ranarr beyond the 229 snape grass form a second portion; a null potion id means that they
  // go to Mixology.
  EXPECT_TRUE(portions[1]["potionId"].is_null());
  EXPECT_EQ(portions[2], (json{{"herbId", "irit"}, {"form", "waterUnf"}, {"potionId", nullptr}, {"units", 10}}));

  const json& secondaries = result["secondaries"];
  const auto snape = std::find_if(secondaries.begin(), secondaries.end(),
                                  [](const json& entry) { return entry["category"] == "snape grass"; });
  ASSERT_NE(snape, secondaries.end());
  EXPECT_EQ((*snape)["inBank"], 229);
  EXPECT_EQ((*snape)["used"], 229);
  // Need less stock: about 638.86 - 229 = 409.86 snape grass. The tolerance covers floating-point
  // error in the limited allocation.
  EXPECT_NEAR((*snape)["shortBy"].get<double>(), 87 + 60 * 6 / (1 - 89.0 / 256) - 229, 1e-6);
  EXPECT_GT((*snape)["xpIfUnlimited"].get<double>(), 0);

  // An empty list of enabled potions disables each one. Antidote++ (unf) already holds its base
  // and fits a single potion, so with that one off it is reported as unused, together with the
  // reason.
  const json off =
      callOk("herblore.compute", {{"bankText", "5951\tAntidote++ (unf)\t24"}, {"enabledPotionIds", json::array()}});
  EXPECT_EQ(
      off["allocation"]["unusedUnf"],
      (json::array({{{"itemId", 5951},
                     {"name", "Antidote++ (unf)"},
                     {"herbId", "irit"},
                     {"units", 24},
                     {"potions", json::array({{{"potionId", "antidote-plus-plus"}, {"reason", "disabled"}}})}}})));
  // The number 1 does not pass for true here; the request is refused.
  EXPECT_FALSE(call("herblore.compute", R"({"bankText":"","limitToSecondaries":1})").ok);
}

TEST(HerbloreOperations, CliGivesTheHerbRanges) {
  const auto seeds =
      harthwick::test::runCli({"herblore.seedRange"}, json{{"bankText", harthwick::test::exampleBank()}}.dump());
  ASSERT_EQ(seeds.exitCode, 0) << seeds.out;
  const json bank = json::parse(seeds.out);
  ASSERT_EQ(bank["herbs"].size(), 3u);  // Ranarr, Snapdragon and Torstol seeds, in bank order
  EXPECT_EQ(bank["herbs"][0]["herbId"], "ranarr");
  EXPECT_EQ(bank["herbs"][0]["seeds"], 60);
  // The mean for 60 seeds is 60 * 6 / (1 - 89.0 / 256), about 551.9 herbs, and the two percentiles
  // lie on either side of it.
  EXPECT_EQ(bank["herbs"][0]["p10"], 530);
  EXPECT_EQ(bank["herbs"][0]["p90"], 574);
  // Seeds of the three herbs together: 60 + 24 + 12.
  EXPECT_EQ(bank["seeds"], 96);
  EXPECT_EQ(bank["total"]["exact"], true);

  const json oneHour = callOk("herblore.sessionRange", {{"monsterId", 2}});
  const json tenHours = callOk("herblore.sessionRange", {{"monsterId", 2}, {"sessionHours", 10}});
  EXPECT_EQ(oneHour["kills"], 250);
  EXPECT_EQ(tenHours["kills"], 2500);
  // Ten times the herbs, spread over about the square root of ten times the width.
  const auto relativeWidth = [](const json& range) {
    // Dividing the p10 to p90 width by the mean makes sessions of different lengths comparable.
    return (range["p90"].get<double>() - range["p10"].get<double>()) / range["expected"].get<double>();
  };
  // The width grows with the square root of the kills and the mean with the kills themselves, so
  // ten times the kills shrink the relative width by about 3.16. The rule is approximate, hence
  // the wide tolerance.
  EXPECT_NEAR(relativeWidth(oneHour["total"]) / relativeWidth(tenHours["total"]), std::sqrt(10), 0.1);
  EXPECT_FALSE(oneHour["bars"].empty());
  // An unknown monster is a successful call with a null result, not an error.
  EXPECT_EQ(callOk("herblore.sessionRange", {{"monsterId", 123456}}), nullptr);
  EXPECT_FALSE(call("herblore.sessionRange", R"({"monsterId":2,"sessionHours":"2"})").ok);
}

TEST(HerbloreOperations, SettingsArgumentsAreRead) {
  const std::string bank = "215\tGrimy cadantine\t10";
  // The level gate beats the pin: at level 70 Battlemage is out of reach, so the cadantine falls
  // back to Super defence. The pairs need json::array, because nlohmann would turn a plain list of
  // string-keyed pairs into an object, which this field refuses.
  const json gated = callOk("herblore.compute", {{"bankText", bank},
                                                 {"herbloreLevel", 70},
                                                 {"gateByLevel", true},
                                                 {"overrides", json::array({{"cadantine", "battlemage-potion"}})}});
  EXPECT_EQ(gated["allocation"]["choiceByHerb"][0]["potionId"], "super-defence");
  const json pinned = callOk("herblore.compute",
                             {{"bankText", bank}, {"overrides", json::array({{"cadantine", "battlemage-potion"}})}});
  EXPECT_EQ(pinned["allocation"]["choiceByHerb"][0]["potionId"], "battlemage-potion");
  // An empty list differs from a missing field: it enables nothing, while leaving the field out
  // takes the defaults. All 10 cadantine are then left over, at 34 aga paste each.
  const json none = callOk("herblore.compute", {{"bankText", bank}, {"enabledPotionIds", json::array()}});
  EXPECT_EQ(none["allocation"]["leftoverUnitsByHerb"][0], (json{{"herbId", "cadantine"}, {"units", 10}}));
  EXPECT_EQ(none["mixology"]["pasteFromHerbs"]["aga"], 340);

  // Each setting that matters is given, so the defaults play no part. The result is 3 * 256 / 230,
  // about 3.339 herbs per seed.
  EXPECT_NEAR(callOk("herblore.expectedYieldPerSeed",
                     {{"herbId", "guam"}, {"farmingLevel", 1}, {"compost", "none"}, {"magicSecateurs", false}})
                  .get<double>(),
              3 / (1 - 26.0 / 256), 1e-12);
  EXPECT_EQ(callOk("herblore.chooseBestPotion", {{"herbId", "tarromin"}})["id"], "strength-potion");
  // This operation answers an unknown herb with null, whereas herblore.expectedYieldPerSeed
  // refuses one with an error.
  EXPECT_TRUE(callOk("herblore.chooseBestPotion", {{"herbId", "no-such-herb"}}).is_null());
  const json best = callOk("herblore.bestPotions", {{"gateByLevel", true}, {"herbloreLevel", 50}});
  // One row for each herb, even where the level leaves no potion to make; such a row has a null
  // potion id.
  ASSERT_EQ(best.size(), 15u);
  EXPECT_TRUE(best[11]["potionId"].is_null());  // cadantine
  // Only mox is given in pasteOnHand; the other pastes may be left out.
  const json mixology = callOk(
      "herblore.computeMixology",
      {{"leftoverUnitsByHerb", json::array({{{"herbId", "ranarr"}, {"units", 100}}})}, {"pasteOnHand", {{"mox", 0}}}});
  EXPECT_NEAR(mixology["totalXp"].get<double>(), 2600.0 / 30 * 204 + 600, 1e-6);
}

TEST(HerbloreOperations, YieldBonusesReachEveryFigure) {
  // Fractions over 256 are exact in binary, so only the final division rounds. That lets the
  // yields below be compared with EXPECT_EQ, even after a trip through JSON text.
  const double part = 6 / (1 - 89.0 / 256);
  const double caped = 6 / (1 - 93.0 / 256);  // secateurs and cape: p = 15
  // Takes its argument by value, so adding the herb id does not touch the caller's object.
  const auto yield = [](json args) {
    args["herbId"] = "ranarr";
    return callOk("herblore.expectedYieldPerSeed", args).get<double>();
  };
  EXPECT_EQ(yield(json::object()), part);
  // An empty patch list is accepted and gives the same yield as no list at all.
  EXPECT_EQ(yield({{"herbPatches", json::array()}}), part);
  EXPECT_EQ(yield({{"farmingCape", true}}), caped);
  EXPECT_EQ(yield({{"attasPlant", true}}), caped);
  EXPECT_EQ(yield({{"kandarinDiary", "elite"}, {"herbPatches", {"catherby"}}}), 6 / (1 - 101.0 / 256));
  // Naming a patch twice is allowed, and the yield is still that of the single bonus.
  EXPECT_EQ(yield({{"kourendHardDiary", true}, {"herbPatches", {"farming-guild", "hosidius", "hosidius"}}}), caped);

  // The example bank grows 60 Ranarr, 24 Snapdragon and 12 Torstol seeds, made into
  // Prayer potions (87.5 XP), Super restores (142.5) and Surge potions (185).
  const std::string bank = harthwick::test::exampleBank();
  const double before = callOk("herblore.compute", {{"bankText", bank}})["grandTotal"].get<double>();
  const double after =
      callOk("herblore.compute", {{"bankText", bank}, {"farmingCape", true}})["grandTotal"].get<double>();
  // Herbs already banked and Mixology are the same in both totals and cancel out, leaving the
  // grown herbs: 10890 XP per extra herb on each seed, times about 0.2257 herbs, or about 2458 XP.
  EXPECT_NEAR(after - before, (60 * 87.5 + 24 * 142.5 + 12 * 185) * (caped - part), 1e-6);
}

TEST(HerbloreOperations, DataAndSettingsHelpers) {
  const json data = callOk("herblore.data", json::object());
  EXPECT_EQ(data["herbs"].size(), 15u);
  EXPECT_EQ(data["potions"].size(), 35u);
  // Entries are picked by position here and below, so inserting or reordering rows in these tables
  // means changing the indexes as well.
  EXPECT_EQ(data["potions"][3]["questLocked"], "Shades of Mort'ton");
  EXPECT_TRUE(data["potions"][0]["baseNote"].is_null());
  EXPECT_EQ(data["secondaryCategories"].size(), 25u);
  EXPECT_EQ(data["rewardRecipes"][9]["cost"], (json{{"mox", 10}, {"aga", 10}, {"lye", 10}}));
  EXPECT_EQ(data["itemClasses"].size(), 71u);
  EXPECT_EQ(data["baseUnfItems"][2], (json{{"itemId", 22443},
                                           {"name", "Cadantine blood potion (unf)"},
                                           {"herbId", "cadantine"},
                                           {"potionIds", {"bastion-potion", "battlemage-potion"}}}));
  EXPECT_EQ(data["supplyItems"][1],
            (json{{"itemId", 12859}, {"name", "Eye of newt pack"}, {"supply", "eye of newt"}, {"each", 100}}));
  EXPECT_EQ(data["compostLabels"]["bottomless"], "Bottomless (ultra)");
  EXPECT_EQ(data["herbPatches"].size(), 10u);
  EXPECT_EQ(data["herbPatches"][9], (json{{"id", "civitas-illa-fortis"}, {"name", "Civitas illa Fortis"}}));
  EXPECT_EQ(data["kandarinDiaryKeys"], (json{"none", "medium", "hard", "elite"}));
  EXPECT_EQ(data["saveBonusPercent"]["kandarinDiary"]["elite"], 15);

  const json defaults = callOk("herblore.defaultSettings", json::object());
  EXPECT_EQ(defaults["compost"], "ultracompost");
  // The two operations must agree on which potions start enabled.
  EXPECT_EQ(defaults["enabledPotionIds"], data["defaultEnabledPotionIds"]);

  // One enabled potion of the category is enough for the toggle to switch the whole category off.
  // Ids it does not know, such as "stale", stay in place.
  const json off =
      callOk("herblore.bulkToggleCategory",
             {{"enabledPotionIds", {"stale", "goading-potion", "attack-potion"}}, {"category", "aldarium"}});
  EXPECT_EQ(off, (json{"stale", "attack-potion"}));
  // With none of the category enabled, the toggle appends all its potions after the ids already
  // there, so the order differs from that of the first list.
  const json on = callOk("herblore.bulkToggleCategory", {{"enabledPotionIds", off}, {"category", "aldarium"}});
  EXPECT_EQ(on, (json{"stale", "attack-potion", "goading-potion", "prayer-regeneration-potion"}));
}

TEST(HerbloreOperations, BadArgumentsAreClearErrors) {
  struct Case {
    const char* op;
    const char* args;
    const char* message;
  };
  // Each row has one fault and the text that must point to it, with the full path for nested
  // fields, as in herbUnits[0].units. In the rankingKey row the null before the faulty value is
  // passed over, and the message names the second field.
  const Case cases[] = {
      {"herblore.parseBank", "{}", "missing field \"text\""},
      {"herblore.parseBank", R"({"text":5})", "field \"text\" must be a string, got number"},
      {"herblore.compute", R"({"bankText":"","compost":"mulch"})",
       R"(field "compost" must be one of "none", "compost", "supercompost", "ultracompost", "bottomless", got "mulch")"},
      {"herblore.compute", R"({"bankText":"","overrides":{"guam":"attack-potion"}})",
       "field \"overrides\" must be an array of [herb id, potion id] pairs, got object"},
      {"herblore.compute", R"({"bankText":"","overrides":[["guam"]]})",
       "must be an array of [herb id, potion id] pairs"},
      {"herblore.compute", R"({"bankText":"","enabledPotionIds":[1]})",
       "field \"enabledPotionIds\" must be an array of strings"},
      {"herblore.compute", R"({"bankText":"","herbloreLevel":"99"})", "field \"herbloreLevel\" must be a number"},
      {"herblore.compute", R"({"bankText":"","targetLevel":99})", "unknown field \"targetLevel\""},
      {"herblore.expectedYieldPerSeed", R"({"herbId":"mint"})", "field \"herbId\" names no herb: \"mint\""},
      {"herblore.expectedYieldPerSeed", R"({"herbId":"guam","kandarinDiary":"master"})",
       R"(field "kandarinDiary" must be one of "none", "medium", "hard", "elite", got "master")"},
      {"herblore.expectedYieldPerSeed", R"({"herbId":"guam","herbPatches":["falador","moon"]})",
       R"(field "herbPatches" must be one of "falador", "catherby", "ardougne", "port-phasmatys", "hosidius", )"
       R"("farming-guild", "troll-stronghold", "weiss", "harmony-island", "civitas-illa-fortis", got "moon")"},
      {"herblore.compute", R"({"bankText":"","herbPatches":"falador"})",
       "field \"herbPatches\" must be an array of strings, got string"},
      {"herblore.monsterResult", R"({"monsterId":2,"farmingCape":"yes"})",
       "field \"farmingCape\" must be true or false, got string"},
      {"herblore.rankFarmableMonsters", R"({"attasPlant":1})",
       "field \"attasPlant\" must be true or false, got number"},
      {"herblore.rankingKey", R"({"kourendHardDiary":null,"kandarinDiary":5})",
       "field \"kandarinDiary\" must be a string"},
      {"herblore.allocate", R"({"herbUnits":[{"herbId":"guam","units":1},{"herbId":"guam","units":2}]})",
       "field \"herbUnits\" lists herb \"guam\" twice"},
      {"herblore.allocate", R"({"herbUnits":[{"herbId":"guam"}]})", "missing field \"herbUnits[0].units\""},
      {"herblore.computeMixology", R"({"leftoverUnitsByHerb":[],"pasteOnHand":{"red":1}})",
       "unknown field \"pasteOnHand.red\""},
  };
  for (const auto& c : cases) {
    const auto out = call(c.op, c.args);
    EXPECT_FALSE(out.ok) << c.args;
    // Only part of the text is compared, so a message may carry more around it.
    EXPECT_THAT(out.text, HasSubstr(c.message)) << c.args;
  }
}

TEST(HerbloreOperations, SettingsAreDescribedOnceWithTheirKeys) {
  const json fields = callOk("herblore.settingsFields", json::object());
  // A missing row is recorded as a failure and read as null, so the comparison that asked for it
  // fails as well instead of reading a wrong row.
  const auto row = [&](const char* field) {
    for (const json& r : fields)
      if (r["field"] == field) return r;
    ADD_FAILURE() << "no row " << field;
    return json();
  };
  // The whole row is compared, so a key added to the description must be added here too. The order
  // of keys does not matter. The stored rule has no bounds here although the input does: 1 to 99
  // limits what is typed, not what is read back.
  EXPECT_EQ(row("farmingLevel"), json::parse(R"({"field":"farmingLevel","storageKey":"hc:farming","default":99,
      "rule":{"kind":"clampReal","min":null,"max":null},"input":{"min":1,"max":99,"whole":false},"keptAsStored":true})"));
  EXPECT_EQ(row("overrides"), json::parse(R"({"field":"overrides","storageKey":"hc:overrides","default":[],
      "rule":{"kind":"pairList"},"input":null,"keptAsStored":true})"));
  EXPECT_EQ(row("monsterId"), json::parse(R"({"field":"monsterId","storageKey":"hc:monsterId","default":null,
      "rule":{"kind":"wholeNumberOrNull"},"input":null,"keptAsStored":true})"));
  EXPECT_EQ(row("killsPerHour"), json::parse(R"({"field":"killsPerHour","storageKey":"hc:kph","default":250,
      "rule":{"kind":"clampReal","min":null,"max":null},"input":{"min":0,"max":10000,"whole":false},
      "keptAsStored":true})"));
  EXPECT_EQ(row("kandarinDiary"), json::parse(R"({"field":"kandarinDiary","storageKey":"hc:kandarinDiary",
      "default":"none","rule":{"kind":"oneOf","allowed":["none","medium","hard","elite"]},"input":null,
      "keptAsStored":true})"));
  EXPECT_EQ(row("sessionHours"), json::parse(R"({"field":"sessionHours","storageKey":"hc:sessionHours","default":1,
      "rule":{"kind":"clampReal","min":0.1,"max":1000},"input":{"min":0.1,"max":1000,"whole":false},
      "keptAsStored":true})"));
  EXPECT_EQ(row("herbPatches")["storageKey"], "hc:patches");
  EXPECT_EQ(row("herbPatches")["default"].size(), 10u);
  EXPECT_EQ(row("herbPatches")["rule"]["emptyReadsAsDefault"], true);
  const json defaults = callOk("herblore.defaultSettings", json::object());
  // Equal sizes together with the loop below tie each described field to a default setting, so a
  // setting added on one side alone fails here.
  EXPECT_EQ(fields.size(), defaults.size());
  for (const auto& field : fields) EXPECT_EQ(field["default"], defaults[field["field"].get<std::string>()]);
}

TEST(HerbloreOperations, TheCalculationReadsValuesOfTheWrongTypeAsTheirDefaults) {
  const json defaults = callOk("herblore.defaultSettings", json::object());
  const struct {
    const char* field;
    json stored;
    // Null can serve as the marker because no row expects a real null. The table also shows
    // partial reads: lists drop entries of the wrong type, patches lose duplicates and come back
    // in table order, and session hours are clamped to 0.1 and 1000.
    json read;  // null: the default
  } cases[] = {
      {"farmingLevel", "high", nullptr},
      {"farmingLevel", nullptr, nullptr},
      {"herbloreLevel", 59.5, 59.5},
      {"targetLevel", 150, 150},  // taken as it is: the models limit levels themselves
      {"gateByLevel", 1, nullptr},
      {"gateByLevel", true, true},
      {"compost", "mulch", nullptr},
      {"compost", "bottomless", "bottomless"},
      {"magicSecateurs", "yes", nullptr},
      {"limitToSecondaries", "on", nullptr},
      {"limitToSecondaries", true, true},
      {"bankText", 5, nullptr},
      {"enabledPotionIds", "prayer-potion", nullptr},
      {"enabledPotionIds", json{1, "prayer-potion", nullptr, "stale"}, json{"prayer-potion", "stale"}},
      {"overrides", json{json{"ranarr", 7}, json{"ranarr", "prayer-potion"}, "x", json{"a", "b", "c"}},
       json::array({json::array({"ranarr", "prayer-potion"})})},
      {"overrides", json::object(), nullptr},
      {"farmingCape", "true", nullptr},
      {"farmingCape", true, true},
      {"attasPlant", 1, nullptr},
      {"kourendHardDiary", json::array(), nullptr},
      {"kandarinDiary", "master", nullptr},
      {"kandarinDiary", 3, nullptr},
      {"kandarinDiary", "elite", "elite"},
      {"herbPatches", "falador", nullptr},
      {"herbPatches", json::array(), nullptr},
      {"herbPatches", json{"moon", 4}, nullptr},
      {"herbPatches", json{"weiss", 4, "falador", "weiss"}, json{"falador", "weiss"}},
      {"sessionHours", "2", nullptr},
      {"sessionHours", json::array({3}), nullptr},
      {"sessionHours", 0, 0.1},
      {"sessionHours", 5000, 1000},
      {"sessionHours", 2.5, 2.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " = " + c.stored.dump());
    // Revives one field at a time, so a default can be blamed on that field's value alone. The
    // same wrong types make herblore.compute fail, while here they are forgiven.
    const json read = callOk("herblore.reviveSettings", {{c.field, c.stored}});
    EXPECT_EQ(read[c.field], c.read.is_null() ? defaults[c.field] : c.read);
  }
  // Forgiveness covers values only; an unknown field name is still an error.
  EXPECT_FALSE(call("herblore.reviveSettings", R"({"farming":3})").ok);
}
