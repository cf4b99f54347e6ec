/*
 * Checks how stored smithing settings are loaded and how the current XP, the level and the
 * foreman's fee are derived from them. Loading is tested through the dispatcher with JSON text,
 * while the derived values are tested by filling a SmithingSettings directly. A stored value that
 * does not fit is clamped, trimmed or replaced by its default, but a field name that is no setting
 * is refused.
 */
#include "harthwick/smithing/settings.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "harthwick/dispatch.hpp"
#include "harthwick/xp.hpp"

namespace harthwick::smithing {
namespace {

using nlohmann::json;

json revive(const std::string& args) {
  const auto out = dispatch::call("smithing.reviveSettings", args);
  EXPECT_TRUE(out.ok) << out.text;
  return out.ok ? json::parse(out.text) : json();
}

// Compares the complete object, so a new setting or a changed default must be entered here too.
TEST(SmithingSettings, DefaultsWhenNothingIsStored) {
  const json s = revive("{}");
  EXPECT_EQ(s, json::parse(R"({"currentLevel":15,"currentXp":null,"xpMode":false,"targetLevel":70,
    "mouldPreset":"default","customMouldScore":0,"mistakes":0,"grog":false,"unlocks":[],"includeTierC":false,
    "ownedBars":{},"selections":{},"sortBy":"netGp","secondsPerVisit":30,"blastFurnacePenalty":20,
    "blastFurnaceCoalBag":false,"blastFurnaceGauntlets":false,"blastFurnaceCharos":false,"blastFurnaceBar":null})"));
}

TEST(SmithingSettings, LoadRulesTurnWhatDoesNotFitIntoTheDefault) {
  struct Case {
    const char* field;
    const char* stored;
    const char* loaded;
  };
  // Numbers are clamped and lose their fraction: 150 becomes 99 and 12.7 becomes 12. A value of
  // the wrong type gives the default, so the string "12" loads as 15. Lists and maps are filtered
  // entry by entry: the unlocks lose the unknown and the repeated name and come out in a fixed
  // order, and ownedBars keeps iron and bronze, clamped, while the string and the unknown metal
  // are dropped.
  const Case cases[] = {
      {"currentLevel", "150", "99"},
      {"currentLevel", "12.7", "12"},
      {"currentLevel", "\"12\"", "15"},
      {"currentXp", "250000000", "200000000"},
      {"currentXp", "-4.5", "0"},
      {"currentXp", "\"5\"", "null"},
      {"xpMode", "1", "false"},
      {"mouldPreset", "\"all\"", "\"all\""},
      {"mouldPreset", "\"best\"", "\"default\""},
      {"customMouldScore", "80", "69"},
      {"mistakes", "9", "5"},
      {"unlocks", R"(["warriorsGuild","members","dragon","members"])", R"(["members","warriorsGuild"])"},
      {"unlocks", R"({"members":true})", "[]"},
      {"ownedBars", R"({"iron":2000000,"steel":"3","dragon":4,"bronze":-2.5})", R"({"bronze":0,"iron":1000000})"},
      {"ownedBars", "[1,2]", "{}"},
      {"selections", R"({"40":"steel-pure","30":"rune-pure","50":"mithril-pure"})", R"({"50":"mithril-pure"})"},
      {"sortBy", "\"xpPerHour\"", "\"xpPerHour\""},
      {"sortBy", "\"cheapest\"", "\"netGp\""},
      {"secondsPerVisit", "5", "10"},
      {"blastFurnacePenalty", "75", "50"},
      {"blastFurnaceBar", "\"gold\"", "\"gold\""},
      {"blastFurnaceBar", "\"adamant\"", "null"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " = " + c.stored);
    // The stored text is pasted in unescaped as the only field, so string values in the table
    // carry their own quotes.
    const json s = revive(std::string("{\"") + c.field + "\":" + c.stored + "}");
    EXPECT_EQ(s.at(c.field), json::parse(c.loaded));
  }
}

TEST(SmithingSettings, AFieldThatIsNoSettingIsRefused) {
  const auto out = dispatch::call("smithing.reviveSettings", R"({"currentLvl":3})");
  EXPECT_FALSE(out.ok);
  EXPECT_THAT(out.text, testing::HasSubstr("unknown field \"currentLvl\""));
}

TEST(SmithingSettings, CurrentXpAndLevel) {
  SmithingSettings s;
  s.levels.currentLevel = 40;
  EXPECT_EQ(smithingCurrentXp(s), xp::xpForLevel(40));
  s.levels.xpMode = true;  // no exact XP entered yet: the level's XP
  EXPECT_EQ(smithingCurrentXp(s), xp::xpForLevel(40));
  // Five XP past the threshold for 61 still counts as level 61, since a level holds until the next
  // threshold is reached.
  s.levels.currentXp = xp::xpForLevel(61) + 5;
  EXPECT_EQ(currentSmithingLevel(s), 61);
  // The exact XP is still stored, but outside XP mode it is ignored and the entered level counts
  // again.
  s.levels.xpMode = false;
  EXPECT_EQ(currentSmithingLevel(s), 40);
}

TEST(SmithingSettings, ForemanFeeByLevelAndRing) {
  struct Case {
    int level;
    bool charos;
    int fee;
  };
  // Levels 59 and 60 lie on either side of the limit. Below it the ring halves the fee from 15000
  // to 7500; from 60 on there is no fee, with or without the ring.
  for (const Case& c : {Case{59, true, 7500}, Case{59, false, 15000}, Case{60, true, 0}, Case{60, false, 0}}) {
    SmithingSettings s;
    s.levels.currentLevel = c.level;
    s.blastFurnaceCharos = c.charos;
    EXPECT_EQ(foremanGpPerHour(s), c.fee) << c.level << " " << c.charos;
  }
}

}  // namespace
}  // namespace harthwick::smithing
