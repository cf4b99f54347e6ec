// The settings rows: one answer shape for every skill, the rule kinds, and
// every row reaching its own struct member.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "dispatch/fletching_settings.hpp"
#include "dispatch/herblore_settings.hpp"
#include "dispatch/smithing_settings.hpp"
#include "dispatch/woodcutting_settings.hpp"
#include "harthwick/dispatch.hpp"
#include "support/run_cli.hpp"

namespace harthwick::dispatch {
namespace {

using nlohmann::json;

// A failed call only records a test failure and returns JSON null, so a later at() on the result
// throws and ends that test instead of comparing stale data.
json callOk(const std::string& operation, const std::string& args = "{}") {
  const auto out = call(operation, args);
  EXPECT_TRUE(out.ok) << operation << ": " << out.text;
  return out.ok ? json::parse(out.text) : json();
}

TEST(SettingsRows, EverySkillAnswersInOneShape) {
  // Compared as a whole set, so a row with an extra key fails just as one that lacks a key does.
  const std::set<std::string> rowKeys{"field", "storageKey", "default", "rule", "input", "keptAsStored"};
  const struct {
    const char* skill;
    std::set<std::string> prefixes;
    // One expected value per skill: each row of the skill must carry the same flag, true for
    // herblore and false for the other three.
    bool keptAsStored;
  } skills[] = {
      {"herblore", {"hc:"}, true},
      {"smithing", {"gf:v1:", "bf:v1:"}, false},
      {"woodcutting", {"woodcutting:v1:"}, false},
      {"fletching", {"fletching:v1:"}, false},
  };
  // Declared outside the loop so that a storage key shared by two skills is caught too, not just a
  // repeat within one.
  std::set<std::string> storageKeys;
  for (const auto& s : skills) {
    SCOPED_TRACE(s.skill);
    const std::string skill = s.skill;
    const json fields = callOk(skill + ".settingsFields");
    const json defaults = callOk(skill + ".defaultSettings");
    ASSERT_TRUE(fields.is_array());
    // Equal sizes back up the lookup by field name below: that lookup finds a row without a
    // default, this finds a default without a row.
    ASSERT_EQ(fields.size(), defaults.size());
    for (const json& row : fields) {
      std::set<std::string> keys;
      for (auto it = row.begin(); it != row.end(); ++it) keys.insert(it.key());
      EXPECT_EQ(keys, rowKeys) << row.dump();
      const std::string key = row.at("storageKey");
      // insert() reports false in second when the key is already in the set, which is how a
      // duplicate shows up.
      EXPECT_TRUE(storageKeys.insert(key).second) << key << " is used twice";
      // One matching prefix is enough; smithing's rows are split between two, "gf:v1:" and
      // "bf:v1:".
      EXPECT_TRUE(std::any_of(s.prefixes.begin(), s.prefixes.end(), [&](const std::string& p) {
        return key.starts_with(p);
      })) << key;
      // at() throws when the defaults hold no such field, so a row whose name differs from the
      // default's key fails here as well.
      EXPECT_EQ(row.at("default"), defaults.at(row.at("field").get<std::string>())) << key;
      EXPECT_EQ(row.at("keptAsStored"), s.keptAsStored) << key;
      EXPECT_TRUE(row.at("rule").at("kind").is_string()) << key;
      // Null stands for a row without a number box, such as herblore's compost; just the rows with
      // a box have bounds to check.
      const json& input = row.at("input");
      if (!input.is_null()) {
        // Read as double because bounds may belong to whole or fractional rows. Equal bounds are
        // allowed.
        EXPECT_LE(input.at("min").get<double>(), input.at("max").get<double>()) << key;
        EXPECT_TRUE(input.at("whole").is_boolean()) << key;
      }
    }
    // The defaults are what the rules make of them.
    EXPECT_EQ(callOk(skill + ".reviveSettings", defaults.dump()), defaults);
  }
}

TEST(SettingsRows, BoxBoundsComeFromTheRowOrItsOwnRule) {
  // Returns the row's input, or a marker string when no row has that name. Null could not serve as
  // the marker, since it is a real answer for a row without a box and a misspelt field would then
  // pass as one.
  const auto inputOf = [](const std::string& skill, const std::string& field) {
    for (const json& row : callOk(skill + ".settingsFields"))
      if (row.at("field") == field) return row.at("input");
    return json("no such field");
  };
  EXPECT_EQ(inputOf("herblore", "killsPerHour"), json::parse(R"({"min":0,"max":10000,"whole":false})"));
  // herbloreLevel accepts fractions, so whole is false here, while woodcuttingLevel below has the
  // same 1 to 99 range with whole true.
  EXPECT_EQ(inputOf("herblore", "herbloreLevel"), json::parse(R"({"min":1,"max":99,"whole":false})"));
  // The row exists but has no number box; JSON null compares equal to nullptr.
  EXPECT_EQ(inputOf("herblore", "compost"), nullptr);
  EXPECT_EQ(inputOf("smithing", "mistakes"), json::parse(R"({"min":0,"max":5,"whole":true})"));
  EXPECT_EQ(inputOf("smithing", "ownedBars"), json::parse(R"({"min":0,"max":1000000,"whole":true})"));
  EXPECT_EQ(inputOf("smithing", "blastFurnacePenalty"), json::parse(R"({"min":0,"max":50,"whole":true})"));
  EXPECT_EQ(inputOf("woodcutting", "currentXp"), json::parse(R"({"min":0,"max":200000000,"whole":true})"));
  EXPECT_EQ(inputOf("fletching", "woodcuttingLevel"), json::parse(R"({"min":1,"max":99,"whole":true})"));
}

TEST(SettingsRows, EachRuleKindReadsAStoredValue) {
  // The order of this table matters: an id set comes back in table order, so a stored c before a
  // is revived as a, c. With an empty table the order given is kept.
  static constexpr std::array<std::string_view, 3> ids{"a", "b", "c"};
  // Some cases traced: 12.7 under integer(1, 10, 5) floors to 12 and is then held to 10, while the
  // string "7" is not converted and gives the default 5. In the count map, 250 is held to 100 and
  // -2.5 to 0, but "3" is dropped for its type and q for not being in the table.
  const struct {
    const char* name;
    settings::Rule rule;
    // The text "null" is a stored JSON null, a different input from nullptr. Both are covered: a
    // real falls back to its default on a stored null, and nullable XP gives null when nothing is
    // stored.
    const char* stored;  // nullptr: absent
    // Parsed and compared as JSON, so spacing in these texts does not matter but array order does.
    const char* revived;
  } cases[] = {
      {"integer floors and holds", settings::integer(1, 10, 5), "12.7", "10"},
      {"integer of a string", settings::integer(1, 10, 5), "\"7\"", "5"},
      {"nullable XP", settings::nullableXp(), "-3", "0"},
      {"nullable XP absent", settings::nullableXp(), nullptr, "null"},
      {"real keeps a fraction", settings::real(-settings::UNBOUNDED, settings::UNBOUNDED, 99), "59.5", "59.5"},
      {"unbounded real keeps any number", settings::real(-settings::UNBOUNDED, settings::UNBOUNDED, 99), "-150",
       "-150"},
      {"real is held, never rounded", settings::real(0, 10.5, 1), "12.25", "10.5"},
      {"real of null", settings::real(0, 10, 1), "null", "1"},
      {"boolean", settings::boolean(true), "0", "true"},
      {"one of", settings::oneOf(ids, "b"), "\"d\"", "\"b\""},
      {"one of or null", settings::nullableOneOf(ids), "\"c\"", "\"c\""},
      {"one of or null, unknown", settings::nullableOneOf(ids), "\"d\"", "null"},
      {"whole number or null", settings::nullableWholeNumber(), "2", "2"},
      {"whole number or null, fraction", settings::nullableWholeNumber(), "2.5", "null"},
      {"text", settings::text("x"), "5", "\"x\""},
      {"id set of known ids, table order, once", settings::idSet(ids), R"(["c","z","a","c",1])", R"(["a","c"])"},
      {"id set of any text, as given, once", settings::idSet({}), R"(["z",null,"a","z"])", R"(["z","a"])"},
      {"id set that is no array", settings::idSet(ids), R"({"a":1})", "[]"},
      {"count map", settings::idCountMap(ids, 0, 100), R"({"a":250,"b":"3","q":1,"c":-2.5})", R"({"a":100,"c":0})"},
      {"id map", settings::idMap(ids, ids), R"({"a":"b","b":"q","c":3})", R"({"a":"b"})"},
      {"pair list", settings::pairList(), R"([["a","b"],["a",1],"x",["a","b","c"]])", R"([["a","b"]])"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // For an absent value this is just a filler that is never passed on; the null pointer in the
    // next call is what tells the rule nothing was stored.
    const json stored = c.stored ? json::parse(c.stored) : json();
    EXPECT_EQ(settings_json::revive(c.rule, c.stored ? &stored : nullptr), json::parse(c.revived));
  }
}

// The argument names an operation's help lists: "summary: {a, b?, c?}".
std::set<std::string> argumentsOf(const std::string& operation) {
  // Scans the operation list by exact name and returns from inside the loop, so reaching the code
  // after it means the name is unknown.
  for (const auto& op : operations()) {
    if (op.name != operation) continue;
    // Searching from the end picks the last pair of braces, so braces earlier in the summary text
    // do not get in the way.
    const auto open = op.summary.rfind('{'), close = op.summary.rfind('}');
    std::set<std::string> names;
    std::string_view list = op.summary.substr(open + 1, close - open - 1);
    while (!list.empty()) {
      // find() gives npos for the last name, and min() turns that into the rest of the list. For
      // "a, b?" the first pass ends at 1 and the second at 2, the size of what is left.
      const auto end = std::min(list.find(", "), list.size());
      std::string name(list.substr(0, end));
      // The question mark marks an optional argument. It is cut off so that the names can be
      // compared directly with row field names.
      if (name.ends_with('?')) name.pop_back();
      names.insert(name);
      // Skips the name and the two characters of the separator. After the last name there is no
      // separator, and remove_prefix must not go past the end, hence the min().
      list.remove_prefix(std::min(end + 2, list.size()));
    }
    return names;
  }
  // An unknown operation fails the test but still returns an empty set, so the caller runs on and
  // its own comparison may fail too.
  ADD_FAILURE() << "no operation " << operation;
  return {};
}

// Herblore rows only the pages read: no operation takes them.
const std::set<std::string> HERBLORE_PAGE_ONLY = {};

// Collects the arguments of the herblore operations from their help texts, then demands that each
// row be either among them or on the page-only list, but not both and not neither.
TEST(HerbloreRows, EachIsAnOperationArgumentOrNamedPageOnly) {
  std::set<std::string> taken;
  for (const auto& op : operations()) {
    // The operations that deal in whole settings records are left out: they say nothing about
    // whether a calculation really reads a row.
    if (!op.name.starts_with("herblore.") || op.name.ends_with("Settings") || op.name.ends_with("settingsFields"))
      continue;
    for (const auto& name : argumentsOf(std::string(op.name))) taken.insert(name);
  }
  for (const auto& row : HERBLORE_SETTINGS.rows) {
    const std::string field(row.field);
    const bool pageOnly = HERBLORE_PAGE_ONLY.contains(field);
    // Both sides are booleans, so "not equal" means exactly one is true. While the page-only list
    // is empty, each row has to be taken by some operation.
    EXPECT_NE(taken.contains(field), pageOnly)
        << field
        << (pageOnly ? ": named page-only, but an operation takes it"
                     : ": no operation takes it; read it in one, or name it page-only");
  }
}

TEST(HerbloreRows, TheRankingReadsExactlyTheRowsOfItsKey) {
  // Rows whose key kind is not None form the ranking key. The sets below are built from this one,
  // so giving a row a key part also obliges three operations to list it in their help.
  std::set<std::string> keyed;
  for (const auto& row : HERBLORE_SETTINGS.rows)
    if (row.key.kind != KeyPart::Kind::None) keyed.insert(std::string(row.field));
  EXPECT_EQ(argumentsOf("herblore.rankingKey"), keyed);
  std::set<std::string> batch = keyed;
  // Paging arguments choose which part of the ranking is computed and are not settings rows, so
  // they are added by hand.
  batch.insert({"offset", "count"});
  EXPECT_EQ(argumentsOf("herblore.rankFarmableMonsters"), batch);
  std::set<std::string> monster = keyed;
  monster.insert({"monsterId", "killsPerHour"});  // the kill rate scales the figures, never the ranking
  EXPECT_EQ(argumentsOf("herblore.monsterResult"), monster);
  // The route reads every row but the farming session's, which only the session's ranges read.
  std::set<std::string> every;
  for (const auto& row : HERBLORE_SETTINGS.rows) every.insert(std::string(row.field));
  // A new herblore row is expected in the route's help automatically, unless it is erased here
  // like this one.
  every.erase("sessionHours");
  EXPECT_EQ(argumentsOf("herblore.route"), every);
  std::set<std::string> session;
  // readBy is a set of bit flags, so a row read by several calculations still counts as long as
  // its FARMING bit is set.
  for (const auto& row : HERBLORE_SETTINGS.rows)
    if (row.readBy & herblore_rows::FARMING) session.insert(std::string(row.field));
  // Inserting into a set makes it harmless if one of these names was already collected from the
  // rows.
  session.insert({"monsterId", "killsPerHour", "sessionHours"});
  EXPECT_EQ(argumentsOf("herblore.sessionRange"), session);
}

// Every skill alike: an operation refuses a field it does not take and a setting of the wrong type.
TEST(OperationArguments, UnknownFieldsAndWrongTypesAreRefused) {
  // Each case is used three times: with its base arguments alone, which must pass, with an unknown
  // field added, and with one setting of the wrong type.
  const struct {
    const char* op;
    json args;  // what the operation needs besides
    const char* field;
    json wrong;
    // Matched as a part of the error text. For an array of the wrong elements the text still says
    // "got array", as in the herbPatches case, where the array holds a number.
    const char* message;
  } cases[] = {
      {"herblore.compute", {{"bankText", ""}}, "farmingLevel", "99", "must be a number, got string"},
      {"herblore.expectedYieldPerSeed", {{"herbId", "guam"}}, "compost", 3, "must be a string, got number"},
      {"herblore.chooseBestPotion",
       {{"herbId", "guam"}},
       "overrides",
       json::object(),
       "must be an array of [herb id, potion id] pairs, got object"},
      {"herblore.bestPotions", json::object(), "gateByLevel", "yes", "must be true or false, got string"},
      {"herblore.allocate",
       {{"herbUnits", json::array()}},
       "enabledPotionIds",
       "prayer-potion",
       "must be an array of strings, got string"},
      {"herblore.computeMixology",
       {{"leftoverUnitsByHerb", json::array()}, {"pasteOnHand", json::object()}},
       "herbloreLevel",
       true,
       "must be a number, got boolean"},
      {"herblore.monsterResult", {{"monsterId", 2}}, "killsPerHour", "fast", "must be a number, got string"},
      {"herblore.route", {{"targetLevel", 50}}, "monsterId", "2", "must be a number, got string"},
      {"herblore.rankingKey", json::object(), "herbPatches", json{1}, "must be an array of strings, got array"},
      {"herblore.rankFarmableMonsters",
       {{"offset", 0}, {"count", 1}},
       "kandarinDiary",
       false,
       "must be a string, got boolean"},
      {"smithing.foundryPlan", json::object(), "targetLevel", "70", "must be a number, got string"},
      {"smithing.blastFurnace", json::object(), "blastFurnaceBar", "platinum",
       R"(must be one of "bronze", "iron", "silver", "steel", "gold", "mithril", got "platinum")"},
      {"smithing.strategyBands",
       json::object(),
       "ownedBars",
       {{"iron", "30"}},
       "field \"ownedBars.iron\" must be a number, got string"},
      {"woodcutting.logsToLevelPlan", json::object(), "axe", 3, "must be a string, got number"},
      {"woodcutting.gatherTimePlan", json::object(), "inGuild", "no", "must be true or false, got string"},
      {"fletching.valeTotemsPlan", json::object(), "targetLevel", "x", "must be a number, got string"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.op);
    const auto valid = call(c.op, c.args.dump());
    // Shows that the base arguments are accepted, so the refusals below can be put down to the one
    // field that was changed.
    EXPECT_TRUE(valid.ok) << valid.text;
    // Starts from a fresh copy of the valid arguments, so the unknown field is the one thing that
    // can be refused.
    json unknown = c.args;
    unknown["nope"] = 1;
    EXPECT_THAT(call(c.op, unknown.dump()).text, testing::HasSubstr(R"(unknown field "nope" (expected one of: )"));
    json wrong = c.args;
    wrong[c.field] = c.wrong;
    const auto refused = call(c.op, wrong.dump());
    EXPECT_FALSE(refused.ok);
    // The closing quote is left out on purpose of the match: a nested value is reported by its
    // path, so "ownedBars.iron" still matches the field ownedBars.
    EXPECT_THAT(refused.text, testing::HasSubstr("field \"" + std::string(c.field)));
    EXPECT_THAT(refused.text, testing::HasSubstr(c.message));
  }
  // The same kind of refusal seen through the command line, where a wrong argument type has to end
  // in exit code 2.
  const auto cli = test::runCli({"woodcutting.gatherTimePlan", R"({"gatherQuantity":"many"})"});
  EXPECT_EQ(cli.exitCode, 2);
}

// The help lists exactly the rows an operation takes: each row of its skill, at its default,
// is accepted when listed and refused when not.
template <typename S>
void expectHelpListsTheRowsTaken(const SettingsTable<S>& table, const std::string& operation, const json& args) {
  // Read from the help text, while the loop below tries the real operation, so the two sources are
  // checked against each other in both directions.
  const std::set<std::string> listed = argumentsOf(operation);
  for (const auto& row : table.rows) {
    // The route's targetLevel is such a case: it is already in args with a value the operation
    // needs, and overwriting it with the row's default would test something else.
    if (args.contains(row.field)) continue;  // an argument of the operation's own of that name
    json withRow = args;
    // A null pointer makes the rule return its default, a value of the right type. A refusal
    // therefore points to the field name and not to the value.
    withRow[std::string(row.field)] = settings_json::revive(row.rule, nullptr);
    const auto out = call(operation, withRow.dump());
    EXPECT_EQ(out.ok, listed.contains(std::string(row.field))) << operation << " " << row.field << ": " << out.text;
  }
}

TEST(OperationArguments, TheHelpListsTheRowsAnOperationTakes) {
  // The arguments here are the least each operation needs to succeed. Without them a call would
  // fail for a listed row as well and the comparison would mean nothing.
  const struct {
    const char* op;
    json args;
  } herbloreOperations[] = {
      {"herblore.compute", json::object()},
      {"herblore.expectedYieldPerSeed", {{"herbId", "guam"}}},
      {"herblore.chooseBestPotion", {{"herbId", "guam"}}},
      {"herblore.bestPotions", json::object()},
      {"herblore.allocate", {{"herbUnits", json::array()}}},
      {"herblore.computeMixology", {{"leftoverUnitsByHerb", json::array()}, {"pasteOnHand", json::object()}}},
      {"herblore.monsterResult", {{"monsterId", 2}}},
      {"herblore.rankingKey", json::object()},
      {"herblore.rankFarmableMonsters", {{"offset", 0}, {"count", 1}}},
      {"herblore.route", {{"targetLevel", 50}}},
  };
  for (const auto& c : herbloreOperations) expectHelpListsTheRowsTaken(HERBLORE_SETTINGS, c.op, c.args);
  expectHelpListsTheRowsTaken(SMITHING_SETTINGS, "smithing.foundryPlan", json::object());
  expectHelpListsTheRowsTaken(WOODCUTTING_SETTINGS, "woodcutting.gatherTimePlan", json::object());
  expectHelpListsTheRowsTaken(FLETCHING_SETTINGS, "fletching.valeTotemsPlan", json::object());
}

// A number of the right type is held to its bounds where it enters, null reads as absent.
TEST(OperationArguments, NumbersAreHeldToTheirBounds) {
  EXPECT_EQ(callOk("smithing.foundryPlan", R"({"targetLevel":150})").at("targetLevel"), 99);
  // 0.5 lies below the lowest level and comes back as 1, so a fraction never yields level 0.
  EXPECT_EQ(callOk("smithing.strategyBands", R"({"targetLevel":0.5})").at("targetLevel"), 1);
  EXPECT_EQ(callOk("woodcutting.gatherTimePlan", R"({"gatherQuantity":-4})").at("gatherQuantity"), 1);
  // The null XP does not stop the call or count as 0 XP: the level given is used, with 12.9
  // floored to 12.
  EXPECT_EQ(callOk("woodcutting.logsToLevelPlan", R"({"currentXp":null,"currentLevel":12.9})").at("currentLevel"), 12);
}

// A record with no field at its default reaches every member of the struct.
TEST(SettingsRows, EveryRowReachesItsMember) {
  // Every value differs from the row's default, so a row that was not wired to its member would
  // leave the default there and fail its check.
  const auto woodcutting = settings_json::readSettings(
      WOODCUTTING_SETTINGS,
      json::parse(R"({"currentLevel":31,"currentXp":1234,"xpMode":true,"targetLevel":44,"axe":"rune","inGuild":false,
                      "lumberjackOutfit":true,"fellingAxeRations":true,"gatherQuantity":77})"));
  // The level fields sit in a nested struct although the record is flat, so these lines also check
  // that the rows write through to it.
  EXPECT_EQ(woodcutting.levels.currentLevel, 31);
  EXPECT_EQ(woodcutting.levels.currentXp, 1234);
  EXPECT_TRUE(woodcutting.levels.xpMode);
  EXPECT_EQ(woodcutting.levels.targetLevel, 44);
  EXPECT_EQ(woodcutting.axe, "rune");
  EXPECT_FALSE(woodcutting.inGuild);
  EXPECT_TRUE(woodcutting.lumberjackOutfit);
  EXPECT_TRUE(woodcutting.fellingAxeRations);
  EXPECT_EQ(woodcutting.gatherQuantity, 77);

  const auto fletching = settings_json::readSettings(
      FLETCHING_SETTINGS, json::parse(R"({"currentLevel":31,"targetLevel":44,"supplyMode":"selfSufficient",
                                          "woodcuttingLevel":12,"axe":"iron","logBasket":false,"fletchingKnife":true,
                                          "fletchDecorations":true})"));
  EXPECT_EQ(fletching.levels.currentLevel, 31);
  EXPECT_EQ(fletching.levels.targetLevel, 44);
  // Here the stored text has to become an enum value; "selfSufficient" is the id for this one.
  EXPECT_EQ(fletching.supplyMode, fletching::SupplyMode::SelfSufficient);
  EXPECT_EQ(fletching.woodcuttingLevel, 12);
  EXPECT_EQ(fletching.axe, "iron");
  EXPECT_FALSE(fletching.logBasket);
  EXPECT_TRUE(fletching.fletchingKnife);
  EXPECT_TRUE(fletching.fletchDecorations);

  const auto smithing = settings_json::readSettings(
      SMITHING_SETTINGS,
      json::parse(R"({"currentLevel":31,"mouldPreset":"custom","customMouldScore":40,"mistakes":2,"grog":true,
                      "unlocks":["sote"],"includeTierC":true,"ownedBars":{"iron":30},"selections":{"30":"iron-steel-14-14"},
                      "sortBy":"totalCost","secondsPerVisit":45,"blastFurnacePenalty":10,"blastFurnaceCoalBag":true,
                      "blastFurnaceGauntlets":true,"blastFurnaceCharos":true,"blastFurnaceBar":"gold"})"));
  EXPECT_EQ(smithing.levels.currentLevel, 31);
  EXPECT_EQ(smithing.mouldPreset, smithing::MouldPreset::Custom);
  EXPECT_EQ(smithing.customMouldScore, 40);
  EXPECT_EQ(smithing.mistakes, 2);
  EXPECT_TRUE(smithing.grog);
  // Compared as a whole set, so an extra unlock would fail as well as a lost one.
  EXPECT_EQ(smithing.unlocks, smithing::UnlockSet{smithing::Unlock::Sote});
  EXPECT_TRUE(smithing.includeTierC);
  // Owned bars are kept in an array indexed by metal, so the stored id "iron" has to be turned
  // into the right index.
  EXPECT_EQ(smithing.ownedBars[smithing::metalIndex(smithing::Metal::Iron)], 30);
  // The stored key "30" lands in slot 1. The assertion comes first because the next line reads
  // through the pointer, and a null one would crash the test run.
  ASSERT_NE(smithing.selections[1], nullptr);
  EXPECT_EQ(smithing.selections[1]->id, "iron-steel-14-14");
  EXPECT_EQ(smithing.sortBy, smithing::SortBy::TotalCost);
  EXPECT_EQ(smithing.secondsPerVisit, 45);
  EXPECT_EQ(smithing.blastFurnacePenalty, 10);
  EXPECT_TRUE(smithing.blastFurnaceCoalBag);
  EXPECT_TRUE(smithing.blastFurnaceGauntlets);
  EXPECT_TRUE(smithing.blastFurnaceCharos);
  // The bar is held as a pointer to its entry; stop here if the id was not found, before it is
  // read.
  ASSERT_NE(smithing.blastFurnaceBar, nullptr);
  EXPECT_EQ(smithing.blastFurnaceBar->id, "gold");

  const auto herblore = settings_json::readSettings(
      HERBLORE_SETTINGS,
      json::parse(R"({"bankText":"x","farmingLevel":80,"herbloreLevel":59.5,"targetLevel":70,"gateByLevel":true,
                      "compost":"supercompost","magicSecateurs":false,"enabledPotionIds":["prayer-potion"],
                      "overrides":[["ranarr","prayer-potion"]],"monsterId":2,"killsPerHour":120.5,
                      "limitToSecondaries":true,"farmingCape":true,"attasPlant":true,"kandarinDiary":"hard",
                      "kourendHardDiary":true,"herbPatches":["weiss"]})"));
  EXPECT_EQ(herblore.bankText, "x");
  EXPECT_EQ(herblore.farming.farmingLevel, 80);
  // The fraction must survive: a rule for whole numbers would turn 59.5 into 59.
  EXPECT_EQ(herblore.allocation.herbloreLevel, 59.5);
  EXPECT_EQ(herblore.targetLevel, 70);
  EXPECT_TRUE(herblore.allocation.gateByLevel);
  EXPECT_EQ(herblore.farming.compost, herblore::Compost::Super);
  EXPECT_FALSE(herblore.farming.magicSecateurs);
  // Size and membership together pin the set down to exactly this one potion.
  EXPECT_EQ(herblore.allocation.enabledPotionIds.size(), 1u);
  EXPECT_TRUE(herblore.allocation.enabledPotionIds.contains("prayer-potion"));
  // The stored pair of ids becomes a lookup by herb. The test asks for the pin of the same herb
  // and only checks that there is one.
  EXPECT_NE(herblore.allocation.overrides.pinFor(*herblore::herbById("ranarr")), nullptr);
  EXPECT_EQ(herblore.monsterId, 2);
  EXPECT_EQ(herblore.killsPerHour, 120.5);
  EXPECT_TRUE(herblore.limitToSecondaries);
  EXPECT_TRUE(herblore.farming.farmingCape);
  EXPECT_TRUE(herblore.farming.attasPlant);
  EXPECT_EQ(herblore.farming.kandarinDiary, herblore::KandarinDiary::Hard);
  EXPECT_TRUE(herblore.farming.kourendHardDiary);
  // One patch and, by the next line, the right one; a set that fell back to a default would have
  // to match both.
  EXPECT_EQ(herblore.farming.herbPatches.size(), 1u);
  EXPECT_TRUE(herblore.farming.herbPatches.includes(herblore::HerbPatch::Weiss));
}

}  // namespace
}  // namespace harthwick::dispatch
