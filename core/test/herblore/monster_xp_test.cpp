/*
 * Checks what killing a monster yields per hour in herbs, seeds and xp, how farmable monsters rank
 * by xp per kill, and the text key that identifies a ranking's settings. The first tests call the
 * library directly with option structs. The later ones go through dispatch, which takes an
 * operation name and JSON text and returns an ok flag with either JSON or an error message.
 * Expected herb and xp figures are rounded, while relations between results are compared closely
 * or exactly.
 */
#include "harthwick/herblore/monster_xp.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "harthwick/dispatch.hpp"

using namespace harthwick::herblore;
using testing::StartsWith;

namespace {

// Throws on an unknown name, so a misspelt monster ends the test with a clear message. The
// reference leads into MONSTERS itself.
const Monster& named(std::string_view name) {
  for (const auto& m : MONSTERS) {
    if (m.name == name) return m;
  }
  throw std::runtime_error("no monster " + std::string(name));
}

// Assigns an empty set of potions, which differs from leaving the options at their default, where
// potions are enabled. With nothing to brew, the configured setup can earn xp through Mixology
// alone, and the level and gate decide whether it may.
AllocationOptions noPotions(double herbloreLevel, bool gate) {
  AllocationOptions options;
  options.enabledPotionIds = PotionIdSet();
  options.herbloreLevel = herbloreLevel;
  options.gateByLevel = gate;
  return options;
}

// Shifts the wanted digits in front of the decimal point, rounds, and shifts back: 75.83 with one
// digit becomes 758.3, then 758, then 75.8.
double rounded(double value, int digits) { return std::round(value * std::pow(10, digits)) / std::pow(10, digits); }

}  // namespace

TEST(MonsterResult, AberrantSpectreWithDefaultSettings) {
  // 250 is the kills per hour; the two empty option lists stand for the default farming and
  // allocation settings.
  const MonsterResult r = monsterResult(named("Aberrant spectre"), 250, {}, {});
  EXPECT_EQ(std::round(r.totalHerbsPerHour), 511);
  EXPECT_EQ(rounded(r.totalSeedsPerHour, 1), 22.5);

  struct Row {
    const char* herb;
    const char* potion;
    double seeds;
    double herbs;
  };
  // Seeds are the number dropped per hour, while herbs include those grown from the seeds. Guam
  // drops no seed here, so its 75.8 are all dropped herbs.
  const Row first[] = {
      {"guam", "Attack potion", 0, 75.8}, {"toadflax", "Saradomin brew", 7.4, 68}, {"irit", "Antidote++", 5, 65.3}};
  // Must stop the test when it fails, since the loop below reads the first three rows.
  ASSERT_GE(r.rows.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(r.rows[i].herb->id, first[i].herb);
    // A null bestPotion has to end the test here, because the following lines dereference it.
    ASSERT_NE(r.rows[i].bestPotion, nullptr);
    EXPECT_EQ(r.rows[i].bestPotion->name, first[i].potion);
    EXPECT_EQ(rounded(r.rows[i].seedsPerHour, 1), first[i].seeds) << first[i].herb;
    EXPECT_EQ(rounded(r.rows[i].herbsPerHour, 1), first[i].herbs) << first[i].herb;
    EXPECT_DOUBLE_EQ(r.rows[i].potionXpPerHour, r.rows[i].herbsPerHour * r.rows[i].bestPotion->xp);
  }
  // Rows are ordered by herbs per hour, highest first, and equal neighbours are allowed.
  for (size_t i = 1; i < r.rows.size(); ++i) EXPECT_GE(r.rows[i - 1].herbsPerHour, r.rows[i].herbsPerHour);

  // Every herb has an enabled potion, so the Bank setup makes them all; Mixology pays more per herb.
  EXPECT_DOUBLE_EQ(r.configured.totalXpPerHour, r.potionXpPerHour);
  EXPECT_EQ(r.configured.mixologyXpPerHour, 0);
  EXPECT_GT(r.mixologyXpPerHour, 2 * r.potionXpPerHour);
}

// A result carries three xp figures: all herbs as potions, all herbs through Mixology, and the
// configured Bank setup. Changing the allocation options may move the third but must leave the
// first two as they are, so the page can go on comparing them.
TEST(MonsterResult, PotionSettingsDecideTheBankSetupOnly) {
  const Monster& spectre = named("Aberrant spectre");
  const MonsterResult defaults = monsterResult(spectre, 250, {}, {});

  // With no potion enabled and the gate off, every herb goes to Mixology, so the configured total
  // equals the pure Mixology figure.
  const MonsterResult gateOff = monsterResult(spectre, 250, {}, noPotions(99, false));
  EXPECT_DOUBLE_EQ(gateOff.configured.totalXpPerHour, gateOff.mixologyXpPerHour);
  EXPECT_EQ(gateOff.configured.potionXpPerHour, 0);

  // Level 59 with the gate on is below the 60 that Mixology needs. The configured setup has no
  // outlet left and earns 0, yet both comparison figures match those of the default run.
  const MonsterResult locked = monsterResult(spectre, 250, {}, noPotions(59, true));
  EXPECT_EQ(locked.configured.totalXpPerHour, 0);
  EXPECT_DOUBLE_EQ(locked.mixologyXpPerHour, defaults.mixologyXpPerHour);
  EXPECT_DOUBLE_EQ(locked.potionXpPerHour, defaults.potionXpPerHour);
}

TEST(MonsterResult, DropShapesAndKillRates) {
  // Nechryael drops nine kinds of seed and no herbs, so a positive herb rate can come only from
  // growing them.
  const MonsterResult seedsOnly = monsterResult(named("Nechryael"), 250, {}, {});
  ASSERT_EQ(seedsOnly.rows.size(), 9u);
  for (const auto& row : seedsOnly.rows) {
    EXPECT_GT(row.seedsPerHour, 0) << row.herb->id;
    EXPECT_GT(row.herbsPerHour, 0) << row.herb->id;
  }

  // Zombie is the opposite shape: grimy herbs and no seeds.
  const MonsterResult grimyOnly = monsterResult(named("Zombie"), 250, {}, {});
  EXPECT_EQ(grimyOnly.totalSeedsPerHour, 0);
  for (const auto& row : grimyOnly.rows) EXPECT_EQ(row.seedsPerHour, 0);
  // Equal rates keep drop order: dwarf weed before lantadyme.
  EXPECT_EQ(grimyOnly.rows[grimyOnly.rows.size() - 2].herb->id, "dwarf-weed");
  EXPECT_EQ(grimyOnly.rows.back().herb->id, "lantadyme");

  // A kill rate of zero or below gives zero rates, not negative ones. The rows remain: the
  // spectre's 20 drops cover 14 different herbs, and a herb that drops both grimy and as seed
  // shares one row.
  for (double kills : {0.0, -40.0}) {
    const MonsterResult none = monsterResult(named("Aberrant spectre"), kills, {}, {});
    EXPECT_EQ(none.rows.size(), 14u);
    EXPECT_EQ(none.totalHerbsPerHour, 0);
    EXPECT_EQ(none.potionXpPerHour + none.mixologyXpPerHour + none.configured.totalXpPerHour, 0);
  }
}

TEST(MonsterRanking, OpensWithTheBestFarms) {
  struct Case {
    AllocationOptions options;
    std::vector<std::pair<const char*, int>> top;
  };
  // Removing potions and gating at level 70 changes the order as well as the amounts: Nechryael
  // leads Deviant spectre by 210 to 169 with the defaults, but falls behind it by 296 to 301 in
  // the second case.
  const Case cases[] = {
      {{},
       {{"Aberrant spectre", 229},
        {"Nechryael", 210},
        {"Deviant spectre", 169},
        {"Turoth", 165},
        {"Cave horror", 135}}},
      {noPotions(70, true), {{"Aberrant spectre", 420}, {"Deviant spectre", 301}, {"Nechryael", 296}}},
  };
  for (const auto& c : cases) {
    const auto ranking = rankFarmableMonsters({}, c.options);
    // The table's 279 monsters less 35 bosses and 19 superiors.
    ASSERT_EQ(ranking.size(), 225u);
    for (size_t i = 0; i < c.top.size(); ++i) {
      EXPECT_EQ(ranking[i].monster->name, c.top[i].first);
      EXPECT_EQ(std::round(ranking[i].xpPerKill), c.top[i].second) << c.top[i].first;
    }
    for (size_t i = 1; i < ranking.size(); ++i) {
      EXPECT_GE(ranking[i - 1].xpPerKill, ranking[i].xpPerKill);
      EXPECT_FALSE(ranking[i].monster->isBoss || ranking[i].monster->isSuperior);
      // Equal xp is settled by the monster's address, lower first, which within one contiguous
      // table is table order. Without such a rule the order of ties could depend on how the
      // ranking was put together.
      if (ranking[i - 1].xpPerKill == ranking[i].xpPerKill) {
        EXPECT_LT(ranking[i - 1].monster, ranking[i].monster);
      }
    }
  }
}

TEST(MonsterRanking, BatchesMakeTheWholeRanking) {
  std::vector<RankingEntry> joined;
  // Nine batches of 25 cover the 225 farmable monsters. Each must be full, so offsets count
  // farmable monsters and not rows of the whole table.
  for (std::size_t offset = 0; offset < 225; offset += 25) {
    const auto batch = rankFarmableBatch(offset, 25, {}, {});
    EXPECT_EQ(batch.size(), 25u);
    joined.insert(joined.end(), batch.begin(), batch.end());
  }
  // An offset right at the end gives an empty batch, not an error.
  EXPECT_TRUE(rankFarmableBatch(225, 25, {}, {}).empty());
  // A later batch may hold a monster that beats those of an earlier one, so the joined list needs
  // one sort over everything before it can match the whole ranking.
  sortRanking(joined);
  const auto whole = rankFarmableMonsters({}, {});
  ASSERT_EQ(joined.size(), whole.size());
  for (size_t i = 0; i < whole.size(); ++i) EXPECT_EQ(joined[i].monster, whole[i].monster);
}

// Returns the key without its JSON quotes, or an empty string when the call fails. The check is an
// EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value.
std::string rankingKey(const nlohmann::json& args) {
  const auto out = harthwick::dispatch::call("herblore.rankingKey", args.dump());
  EXPECT_TRUE(out.ok) << args << ": " << out.text;
  return out.ok ? nlohmann::json::parse(out.text).get<std::string>() : "";
}

// The fields are farming level, compost, magic secateurs, herblore level, gate, enabled potions
// and overrides. The secateurs appear as true or false, but the gate as 1 or 0.
TEST(RankingKey, SevenFieldsJoinedByBars) {
  const std::string key = rankingKey(nlohmann::json::object());
  EXPECT_THAT(key, StartsWith("99|ultracompost|true|99|0|agility-potion,"));
  // The closing bar belongs to the overrides field, which is empty but still has its place.
  EXPECT_EQ(key.substr(key.size() - std::string(",zamorak-brew|").size()), ",zamorak-brew|");
  // 32 commas separate the 33 potions enabled by default.
  EXPECT_EQ(std::count(key.begin(), key.end(), ','), 32);

  // Potion ids and overrides are given out of order and come out sorted, so the same settings give
  // the same key however they were entered. An id that matches no potion, such as stale-id, is
  // kept.
  EXPECT_EQ(
      rankingKey({{"farmingLevel", 59.5},
                  {"compost", "supercompost"},
                  {"magicSecateurs", false},
                  {"herbloreLevel", 70},
                  {"gateByLevel", true},
                  {"enabledPotionIds", {"super-restore", "attack-potion", "stale-id"}},
                  {"overrides", nlohmann::json::array({{"ranarr", "prayer-potion"}, {"guam", "attack-potion"}})}}),
      "59.5|supercompost|false|70|1|attack-potion,stale-id,super-restore|guam=attack-potion,ranarr=prayer-potion");
}

TEST(RankingKey, YieldBonusesAreAppendedOnlyAwayFromTheirDefaults) {
  const nlohmann::json input = {{"enabledPotionIds", {"prayer-potion"}}};
  const std::string base = "99|ultracompost|true|99|0|prayer-potion|";
  EXPECT_EQ(rankingKey(input), base);
  nlohmann::json allTen = input;
  for (const auto& patch : HERB_PATCHES) allTen["herbPatches"].push_back(patch.id);
  EXPECT_EQ(rankingKey(allTen), base);  // all ten chosen is the default

  // Each set is merged over the same input. The base already ends in a bar and each tail starts
  // with one, so the joined key shows two in a row. Patches picked as weiss, falador come out as
  // falador,weiss.
  const struct {
    nlohmann::json set;
    const char* tail;
  } cases[] = {
      {{{"farmingCape", true}}, "|farmingCape=true"},
      {{{"attasPlant", true}}, "|attasPlant=true"},
      {{{"kandarinDiary", "elite"}}, "|kandarinDiary=elite"},
      {{{"kourendHardDiary", true}}, "|kourendHardDiary=true"},
      {{{"herbPatches", {"weiss", "falador"}}}, "|herbPatches=falador,weiss"},
      {{{"attasPlant", true}, {"kourendHardDiary", true}}, "|attasPlant=true|kourendHardDiary=true"},
  };
  for (const auto& c : cases) {
    nlohmann::json changed = input;
    changed.update(c.set);
    EXPECT_EQ(rankingKey(changed), base + c.tail);
  }
}

TEST(MonsterOperations, UnknownMonsterAndBadArguments) {
  using harthwick::dispatch::call;
  // No monster has id 3, and the call answers with a JSON null instead of failing.
  EXPECT_EQ(call("herblore.monsterResult", R"({"monsterId":3,"killsPerHour":250})").text, "null");
  // The argument is checked for being a number, not a whole one, so 2.5 passes while the text "2"
  // below is refused.
  EXPECT_TRUE(call("herblore.monsterResult", R"({"monsterId":2.5})").ok);
  const auto bad = call("herblore.monsterResult", R"({"monsterId":"2"})");
  EXPECT_FALSE(bad.ok);
  EXPECT_THAT(bad.text, testing::HasSubstr("\"monsterId\" must be a number"));
  EXPECT_FALSE(call("herblore.rankFarmableMonsters", R"({"offset":-1,"count":25})").ok);
  const auto key = call("herblore.rankingKey", "{}");
  ASSERT_TRUE(key.ok);
  // Here the raw text is compared, so it starts with the quote of a JSON string.
  EXPECT_THAT(key.text, StartsWith("\"99|ultracompost|true|99|0|agility-potion,"));
  // An empty patch list counts as the default and adds nothing to the key, just as a list of all
  // ten does.
  EXPECT_EQ(call("herblore.rankingKey", R"({"enabledPotionIds":[],"herbPatches":[]})").text,
            "\"99|ultracompost|true|99|0||\"");
  EXPECT_EQ(call("herblore.rankingKey", R"({"enabledPotionIds":[],"farmingCape":true,"herbPatches":["weiss"]})").text,
            "\"99|ultracompost|true|99|0|||farmingCape=true|herbPatches=weiss\"");
}

TEST(MonsterOperations, YieldBonusesRaiseSeedHerbsOnly) {
  using harthwick::dispatch::call;
  const auto plain = nlohmann::json::parse(call("herblore.monsterResult", R"({"monsterId":8})").text);
  const auto caped =
      nlohmann::json::parse(call("herblore.monsterResult", R"({"monsterId":8,"farmingCape":true})").text);
  // Nechryael drops seeds only: every herb comes from a seed, so the herbs grow by 93/256 over 89/256.
  const double ratio = (1 - 89.0 / 256) / (1 - 93.0 / 256);
  const double herbs = plain["totalHerbsPerHour"].get<double>();
  // The tolerance scales with the herb count, so it allows a relative error of 1e-12.
  EXPECT_NEAR(caped["totalHerbsPerHour"].get<double>(), herbs * ratio, herbs * 1e-12);
  EXPECT_EQ(caped["totalSeedsPerHour"], plain["totalSeedsPerHour"]);

  const auto ranked = nlohmann::json::parse(
      call("herblore.rankFarmableMonsters", R"({"offset":0,"count":25,"kandarinDiary":"elite"})").text);
  const auto before = nlohmann::json::parse(call("herblore.rankFarmableMonsters", R"({"offset":0,"count":25})").text);
  // Compares the first entries of the two batches, whichever monster stands there.
  EXPECT_GT(ranked["entries"][0]["xpPerKill"].get<double>(), before["entries"][0]["xpPerKill"].get<double>());
}

// The keys the Monster XP pages cache rankings under, as they are written today:
// a changed key would start every saved ranking again.
TEST(MonsterOperations, RankingKeysStayAsTheyAre) {
  using harthwick::dispatch::call;
  // Pins the potion field to empty, so that most expected keys stay short and do not depend on the
  // default potion list.
  const std::string none = R"("enabledPotionIds":[])";
  // The rows fix details of the format: 1e21 is written out in full digits, -3 is not clamped, a
  // null argument counts as absent, and bonuses given at their default values add no tail. Two
  // overrides for one herb are both kept and sorted, while a patch named twice appears once. Bonus
  // tails keep a fixed order whatever the order of the arguments.
  const struct {
    std::string args;
    const char* key;
  } cases[] = {
      {"{" + none + "}", "99|ultracompost|true|99|0||"},
      {"{" + none + R"(,"farmingLevel":59.5,"herbloreLevel":70.25,"compost":"none"})", "59.5|none|true|70.25|0||"},
      {"{" + none + R"(,"farmingLevel":1e21,"herbloreLevel":-3})", "1000000000000000000000|ultracompost|true|-3|0||"},
      {"{" + none + R"(,"magicSecateurs":false,"gateByLevel":true})", "99|ultracompost|false|99|1||"},
      {R"({"enabledPotionIds":["super-restore","stale-id","attack-potion"]})",
       "99|ultracompost|true|99|0|attack-potion,stale-id,super-restore|"},
      {"{" + none + R"(,"overrides":[["ranarr","prayer-potion"],["guam","attack-potion"],["guam","stale"]]})",
       "99|ultracompost|true|99|0||guam=attack-potion,guam=stale,ranarr=prayer-potion"},
      {"{" + none + R"(,"farmingCape":false,"attasPlant":false,"kandarinDiary":"none","kourendHardDiary":false})",
       "99|ultracompost|true|99|0||"},
      {"{" + none + R"(,"herbPatches":[]})", "99|ultracompost|true|99|0||"},
      {"{" + none +
           R"(,"herbPatches":["falador","catherby","ardougne","port-phasmatys","hosidius","farming-guild",)"
           R"("troll-stronghold","weiss","harmony-island","civitas-illa-fortis"]})",
       "99|ultracompost|true|99|0||"},
      {"{" + none + R"(,"herbPatches":["weiss","falador","weiss"]})",
       "99|ultracompost|true|99|0|||herbPatches=falador,weiss"},
      {"{" + none + R"(,"kourendHardDiary":true,"attasPlant":true,"farmingCape":true,"kandarinDiary":"hard"})",
       "99|ultracompost|true|99|0|||farmingCape=true|attasPlant=true|kandarinDiary=hard|kourendHardDiary=true"},
      {"{" + none + R"(,"farmingLevel":null,"compost":null,"farmingCape":null})", "99|ultracompost|true|99|0||"},
      {R"({"farmingLevel":80,"compost":"supercompost","enabledPotionIds":["prayer-potion"],)"
       R"("overrides":[["ranarr","prayer-potion"]],"kandarinDiary":"elite","herbPatches":["catherby"]})",
       "80|supercompost|true|99|0|prayer-potion|ranarr=prayer-potion|kandarinDiary=elite|herbPatches=catherby"},
  };
  for (const auto& c : cases) {
    const auto out = call("herblore.rankingKey", c.args);
    ASSERT_TRUE(out.ok) << c.args << ": " << out.text;
    EXPECT_EQ(nlohmann::json::parse(out.text), c.key) << c.args;
  }
  // The page-only kill rate and monster never split the cache; they are not ranking arguments.
  EXPECT_FALSE(call("herblore.rankingKey", R"({"killsPerHour":100})").ok);
}
