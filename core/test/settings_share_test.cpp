// Shared links and the backup file (`settings.*`): every row of every skill
// survives both round trips, the bank paste never enters a link, and what
// comes from outside (a pasted link, a chosen file) is refused with a reason.
#include "dispatch/settings_share.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "dispatch/settings_json.hpp"
#include "harthwick/dispatch.hpp"

namespace harthwick::dispatch {
namespace {

using nlohmann::json;
using settings::RuleKind;
using settings_share::Section;
using settings_share::sections;
using settings_share::ShareRow;
using ::testing::HasSubstr;

// This checks that the operation ran, not that the link or backup was accepted: decodeLink and
// readBackup report a refusal in an "ok" field inside their answer, which the tests look at
// separately.
json callOk(const std::string& operation, const json& args) {
  const auto out = call(operation, args.dump());
  EXPECT_TRUE(out.ok) << operation << ": " << out.text;
  return out.ok ? json::parse(out.text) : json();
}

// Passing no stored value makes the rule give its default, so the tests need no second list of
// defaults.
json defaultOf(const ShareRow& row) { return settings_json::revive(row.rule, nullptr); }

// A value its rule keeps as it is and that is not the default, for any row.
json awayFromDefault(const ShareRow& row) {
  const settings::Rule& rule = row.rule;
  const json fallback = defaultOf(row);
  // Steps away from the default, upwards if the maximum allows and downwards otherwise: a default
  // of 99 with maximum 99 gives 98. A null default starts from the minimum, or from 0 if that is
  // higher. Whole results become integers because the backup tests compare texts, where a double
  // would be written as 98.0.
  const auto nearby = [&](double step) {
    const double base = fallback.is_number() ? fallback.get<double>() : std::max(rule.min, 0.0);
    const double value = base + step <= rule.max ? base + step : base - step;
    // Whole numbers as integers, as the rules give them back.
    return value == std::floor(value) ? json(static_cast<std::int64_t>(value)) : json(value);
  };
  switch (rule.kind) {
    case RuleKind::Integer:
    case RuleKind::NullableXp:
      return nearby(1);
    // Half a step makes sure that a fraction survives the trip wherever the default is whole.
    case RuleKind::Real:
      return nearby(0.5);
    case RuleKind::Boolean:
      return !fallback.get<bool>();
    case RuleKind::OneOf:
    case RuleKind::NullableOneOf:
      // Takes the first id that is not the default. For a nullable row the default is null, so
      // that is the first id of the table.
      for (auto id : rule.allowed)
        if (fallback != json(id)) return id;
      // With no other id to choose, the function returns null, and the test of this helper then
      // fails for the row instead of letting it slip through.
      break;
    case RuleKind::NullableWholeNumber:
      return 7;
    case RuleKind::Text:
      // Line break, quotes, tab and a non-ASCII letter all need care when text is put into JSON,
      // and in a backup it is put into JSON twice. Appending to the default keeps the result
      // different from it.
      return fallback.get<std::string>() + "line one\nline \"two\"\t\u00e9";
    case RuleKind::IdSet: {
      // An empty table means the rule accepts any text, so a made-up id will do.
      if (rule.allowed.empty()) return json::array({"chosen-id"});
      // If the default is exactly the first id, the second is picked; in other cases a set of just
      // the first id already differs from the default.
      const std::size_t pick = fallback.size() == 1 && fallback[0] == rule.allowed[0] ? 1 : 0;
      return json::array({rule.allowed[pick]});
    }
    case RuleKind::IdMap:
      // nlohmann reads a list of pairs that start with a string as an object, so the double braces
      // build {id: value}. Without a table of value ids the map holds counts, and one above the
      // minimum is used.
      if (!rule.valueIds.empty()) return {{rule.allowed[0], rule.valueIds[0]}};
      return {{rule.allowed[0], static_cast<std::int64_t>(rule.min) + 1}};
    case RuleKind::PairList:
      return json::array({json::array({"ranarr", "prayer-potion"})});
  }
  return nullptr;
}

// Every row of the section away from its default, by field name.
json changedRecord(const Section& section) {
  json record = json::object();
  // Keyed by field name, the form encodeLink takes; stored texts and link data are keyed by
  // storage key instead.
  for (const auto& row : section.rows) record[std::string(row.field)] = awayFromDefault(row);
  return record;
}

json linkData(const std::string& fragment) {
  // The data follows the last dot. That is unambiguous because the Base64URL alphabet has no dot:
  // "s=1.herblore.e30" gives "e30", which decodes to {}.
  const auto data = settings_share::base64UrlDecode(fragment.substr(fragment.rfind('.') + 1));
  EXPECT_TRUE(data) << fragment;
  return data ? json::parse(*data) : json();
}

// Counts the arrays themselves: depth 1 is [] and depth 3 is [[[]]]. json::array wraps the value
// for certain, where plain braces may just copy it.
json nestedArrays(int depth) {
  json value = json::array();
  for (int i = 1; i < depth; ++i) value = json::array({value});
  return value;
}

// Builds a link without going through encodeLink, so that tests can put in keys and values the
// encoder would drop or correct.
std::string link(const std::string& section, const json& data) {
  return "#s=1." + section + "." + settings_share::base64UrlEncode(data.dump());
}

// The round trips below rest on this. A value equal to its default would be left out of a link,
// and one that its rule alters would come back different for reasons unrelated to sharing.
TEST(SettingsShare, EveryRowHasAValueAwayFromItsDefaultThatItsRuleKeeps) {
  for (const auto& section : sections()) {
    for (const auto& row : section.rows) {
      const json value = awayFromDefault(row);
      EXPECT_NE(value, defaultOf(row)) << row.storageKey;
      EXPECT_EQ(settings_json::revive(row.rule, &value), value) << row.storageKey;
    }
  }
}

TEST(SettingsShare, EverySectionRoundTripsThroughALinkWithoutTheRowsLinksNeverCarry) {
  for (const auto& section : sections()) {
    SCOPED_TRACE(section.name);
    const json record = changedRecord(section);
    const std::string fragment =
        callOk("settings.encodeLink", {{"section", section.name}, {"settings", record}}).at("fragment");
    EXPECT_THAT(fragment, ::testing::StartsWith("s=1." + std::string(section.name) + "."));
    const json data = linkData(fragment);

    json expected = json::object();
    json keys = json::array();
    for (const auto& row : section.rows) {
      // Tested in both directions: a row meant for links must be there, and one that is not must
      // be absent even though its value was changed.
      EXPECT_EQ(data.contains(row.storageKey), row.inLinks) << row.storageKey;
      if (!row.inLinks) continue;
      // The decoded answer names settings by field but lists its keys by storage key, so two
      // expectations are built, both in row order.
      expected[std::string(row.field)] = record.at(std::string(row.field));
      keys.push_back(row.storageKey);
    }
    // The bare fragment, the fragment with its hash sign and a full address must all decode to the
    // same settings.
    for (const std::string& address : {fragment, "#" + fragment, "https://harthwick.example/any/page#" + fragment}) {
      const json decoded = callOk("settings.decodeLink", {{"link", address}});
      // Stops at a refusal, since the fields read next belong to an accepted answer.
      ASSERT_EQ(decoded.at("ok"), true) << decoded.dump();
      EXPECT_EQ(decoded.at("section"), section.name);
      EXPECT_EQ(decoded.at("settings"), expected);
      EXPECT_EQ(decoded.at("keys"), keys);
    }
  }
}

TEST(SettingsShare, ALinkOfDefaultsCarriesNoKeysAndStillNamesItsSection) {
  for (const auto& section : sections()) {
    json defaults = json::object();
    for (const auto& row : section.rows) defaults[std::string(row.field)] = defaultOf(row);
    // An empty record and one with every default written out have to give the same link, because a
    // value equal to its default is not carried.
    for (const json& record : {json::object(), defaults}) {
      const std::string fragment =
          callOk("settings.encodeLink", {{"section", section.name}, {"settings", record}}).at("fragment");
      EXPECT_EQ(linkData(fragment), json::object()) << fragment;
      const json decoded = callOk("settings.decodeLink", {{"link", fragment}});
      // The section comes from the link's own text before the data, so it is known even when the
      // data is {}.
      EXPECT_EQ(decoded.at("section"), section.name);
      EXPECT_EQ(decoded.at("keys"), json::array());
    }
  }
}

TEST(SettingsShare, NoLinkCarriesTheBankPaste) {
  const json encoded =
      callOk("settings.encodeLink", {{"section", "herblore"}, {"settings", {{"bankText", "995\tCoins\t1000"}}}});
  // The paste is left out silently: encoding succeeds and the data is as empty as for a record of
  // defaults.
  EXPECT_EQ(linkData(encoded.at("fragment")), json::object());

  // A hand-made link that holds one is read without it: the page keeps its own paste.
  const json decoded =
      callOk("settings.decodeLink", {{"link", link("herblore", {{"hc:paste", "995\tCoins\t1"}, {"hc:farming", 80}})}});
  ASSERT_EQ(decoded.at("ok"), true) << decoded.dump();
  EXPECT_FALSE(decoded.at("settings").contains("bankText"));
  EXPECT_EQ(decoded.at("settings").at("farmingLevel"), 80);
  // The paste is absent from this list as well, so a page that goes by the keys will not touch its
  // own.
  EXPECT_EQ(decoded.at("keys"), json::array({"hc:farming"}));
}

TEST(SettingsShare, EncodingReadsTheRecordThroughTheLoadRules) {
  const auto dataOf = [](const json& settings) {
    return linkData(callOk("settings.encodeLink", {{"section", "woodcutting"}, {"settings", settings}}).at("fragment"));
  };
  EXPECT_EQ(dataOf({{"targetLevel", 150}}), json::object());  // held to 99, the default
  // 150 is held to 99, which is not the default of this row, so unlike the case above the value is
  // carried.
  EXPECT_EQ(dataOf({{"currentLevel", 150}}), json({{"woodcutting:v1:level", 99}}));
  // An unknown axe and a text where a boolean belongs both fall back to their defaults, and
  // defaults are not carried.
  EXPECT_EQ(dataOf({{"axe", "plastic"}, {"inGuild", "no"}}), json::object());

  // A wrong value is corrected, but an unknown field name is an error that names the field.
  const auto out = call("settings.encodeLink", R"({"section":"woodcutting","settings":{"treeCount":3}})");
  EXPECT_FALSE(out.ok);
  EXPECT_THAT(out.text, HasSubstr("treeCount"));
  // For encoding, an unknown section fails the operation itself; a link with one is instead
  // answered with a reason, as the cases further down show.
  EXPECT_FALSE(call("settings.encodeLink", R"({"section":"mining"})").ok);
}

TEST(SettingsShare, DecodingPutsEachCarriedValueThroughItsLoadRule) {
  // Four kinds of carried value: one out of range, one of the wrong type, one valid, and a key
  // that belongs to no row, which is ignored without refusing the link.
  const json decoded =
      callOk("settings.decodeLink", {{"link", link("woodcutting", {{"woodcutting:v1:level", 150},
                                                                   {"woodcutting:v1:axe", 3},
                                                                   {"woodcutting:v1:inGuild", false},
                                                                   {"woodcutting:v2:future", true}})}});
  ASSERT_EQ(decoded.at("ok"), true) << decoded.dump();
  EXPECT_EQ(decoded.at("settings").at("currentLevel"), 99);
  // Compared with what the skill itself reports as its default, so the test holds if that default
  // changes.
  EXPECT_EQ(decoded.at("settings").at("axe"), callOk("woodcutting.defaultSettings", json::object()).at("axe"));
  EXPECT_EQ(decoded.at("settings").at("inGuild"), false);
  // The axe is listed although its value was replaced, since the link did carry the key. The order
  // is that of the rows; sorted by name, the axe would come first.
  EXPECT_EQ(decoded.at("keys"), json::array({"woodcutting:v1:level", "woodcutting:v1:axe", "woodcutting:v1:inGuild"}));
}

TEST(SettingsShare, BrokenLinksAreRefusedWithAReason) {
  const std::string good = link("woodcutting", {{"woodcutting:v1:axe", "rune"}});
  // Just the encoded part, so that the cases can put a different version, section or ending around
  // valid data.
  const std::string data = good.substr(good.rfind('.') + 1);
  // Written as text: 17 arrays inside the object, which is refused. The case with 15 arrays inside
  // the object, 16 levels in all, still has to pass.
  std::string deep = "{\"woodcutting:v1:axe\":";
  for (int i = 0; i < 17; ++i) deep += "[";
  for (int i = 0; i < 17; ++i) deep += "]";
  deep += "}";
  // In the truncated case the data is 39 characters for 29 bytes, and cutting 6 leaves 33. That is
  // one more than a multiple of four, a length no Base64URL text can have, hence "cut short" and
  // not "not valid JSON".
  const struct {
    const char* name;
    std::string link;
    const char* reason;  // empty: decoded
  } cases[] = {
      {"good", good, ""},
      {"no fragment parameter", "https://harthwick.example/woodcutting/logs-to-level", "not a Harthwick settings link"},
      {"another fragment parameter first", "#tab=2&s=1.woodcutting." + data, ""},
      {"unknown version", "#s=2.woodcutting." + data, "version"},
      {"no version", "#s=woodcutting." + data, "version"},
      {"no section", "#s=1.", "names no Harthwick tool"},
      {"unknown section", "#s=1.mining." + data, "names no Harthwick tool"},
      {"no data", "#s=1.woodcutting", "cut short"},
      {"empty data", "#s=1.woodcutting.", "not valid JSON"},
      {"truncated", "#s=1.woodcutting." + data.substr(0, data.size() - 6), "cut short"},
      {"padded", "#s=1.woodcutting." + data + "==", "Base64URL"},
      {"standard Base64 alphabet", "#s=1.woodcutting.+/+/", "Base64URL"},
      {"not JSON", "#s=1.woodcutting." + settings_share::base64UrlEncode("{axe"), "not valid JSON"},
      {"nested 16 deep", link("woodcutting", {{"woodcutting:v1:axe", nestedArrays(15)}}), ""},
      {"an array", link("woodcutting", json::array({1})), "not a set of settings"},
      {"a string", link("woodcutting", "rune"), "not a set of settings"},
      {"nested 17 deep", "#s=1.woodcutting." + settings_share::base64UrlEncode(deep), "nested too deeply"},
      {"two sections", link("woodcutting", {{"woodcutting:v1:axe", "rune"}, {"fletching:v1:axe", "rune"}}),
       "mixes the settings of woodcutting and fletching"},
      {"another section's keys", link("smithing", {{"hc:farming", 80}}), "mixes the settings of smithing and herblore"},
      {"over 8,000 characters", good + std::string(8000, 'A'), "too long"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // callOk also fits the refused links: a bad link is an expected input, so the operation
    // succeeds and says so in its answer.
    const json decoded = callOk("settings.decodeLink", {{"link", c.link}});
    if (*c.reason == '\0') {
      EXPECT_EQ(decoded.at("ok"), true) << decoded.dump();
    } else {
      EXPECT_EQ(decoded.at("ok"), false) << decoded.dump();
      // value() gives an empty text if there is no reason, so the match fails with a readable
      // message instead of an exception.
      EXPECT_THAT(decoded.value("reason", ""), HasSubstr(c.reason));
    }
  }
}

TEST(SettingsShare, Base64UrlRoundTripsEveryByteAndRefusesWhatNoEncoderWrites) {
  std::string bytes;
  for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
  // Base64 works in groups of three bytes, so lengths 0 to 6 meet each possible remainder at least
  // twice, including no bytes at all.
  for (std::size_t length = 0; length <= 6; ++length) {
    // Takes the bytes that end at 249, for length 2 the bytes 248 and 249, so that high values
    // which are not valid text are covered.
    const std::string part = bytes.substr(250 - length, length);
    EXPECT_EQ(settings_share::base64UrlDecode(settings_share::base64UrlEncode(part)), part) << length;
  }
  EXPECT_EQ(settings_share::base64UrlDecode(settings_share::base64UrlEncode(bytes)), bytes);
  // The bits 11111011 11111111 split into 62, 63 and 60, giving "-", "_" and "8". Both characters
  // that differ from standard Base64 appear, and no padding follows.
  EXPECT_EQ(settings_share::base64UrlEncode("\xfb\xff"), "-_8");
  // "e31" differs from the valid "e30" just in the two spare bits at its end, which an encoder
  // leaves at zero. Accepting it would give two spellings for the same bytes. In "+w" and "/w" the
  // first character alone is the reason for refusal.
  for (const char* bad : {"A", "e30=", "e3 0", "e31", "+w", "/w"})
    EXPECT_FALSE(settings_share::base64UrlDecode(bad)) << bad;
}

// Every row's stored text with a value away from its default, and the theme.
json changedStore() {
  json stored = json::object();
  for (const auto& section : sections())
    for (const auto& row : section.rows) stored[std::string(row.storageKey)] = awayFromDefault(row).dump();
  // The theme is stored as plain text, unlike the rows, whose stored text is JSON and so has
  // quotes around a string.
  stored["theme"] = "light";
  return stored;
}

TEST(SettingsShare, EverySettingRoundTripsThroughABackup) {
  json stored = changedStore();
  json given = stored;
  // A key that belongs to no setting is left out of the file, and a null, as for the next key, is
  // accepted and left out too.
  given["unrelated"] = "kept out";
  given["vite-ui-theme"] = nullptr;
  const json written = callOk("settings.writeBackup", {{"stored", given}, {"date", "2026-03-09"}});
  EXPECT_EQ(written.at("fileName"), "harthwick-settings-2026-03-09.json");
  // The answer holds the file as one string, so its content needs a second parse.
  const json file = json::parse(written.at("text").get<std::string>());
  EXPECT_EQ(file.at("app"), "com.harthwick.app");
  EXPECT_EQ(file.at("format"), 1);
  EXPECT_EQ(file.at("date"), "2026-03-09");
  // Compared with the store before the two extra keys were added, which shows that they were
  // dropped and nothing else was.
  EXPECT_EQ(file.at("values"), stored);

  const json read = callOk("settings.readBackup", {{"text", written.at("text")}});
  ASSERT_EQ(read.at("ok"), true) << read.dump();
  EXPECT_EQ(read.at("store"), stored);
  // Compared with the file instead of a fixed text, so a new release does not break the test.
  EXPECT_EQ(read.at("version"), file.at("version"));
  EXPECT_EQ(read.at("date"), "2026-03-09");
  // Counts the theme along with the rows.
  EXPECT_EQ(read.at("valueCount"), stored.size());
  // True here because the changed store gives each row a value, the bank paste included: a backup
  // carries it, although a link does not.
  EXPECT_EQ(read.at("hasBankPaste"), true);
  EXPECT_EQ(read.at("skipped"), json::array());
  json counts = json::array();
  // Counts every row of the section, also those that links leave out. The theme is no section of
  // its own in the table, so its entry is added last.
  for (const auto& section : sections()) counts.push_back({{"section", section.name}, {"count", section.rows.size()}});
  counts.push_back({{"section", "theme"}, {"count", 1}});
  EXPECT_EQ(read.at("sections"), counts);
}

TEST(SettingsShare, ABackupKeepsStoredTextsAsTheyAreAndReadsThemThroughTheLoadRules) {
  // A number out of range, a text that is not JSON, a value of the wrong type, an unknown theme
  // and a key no row has.
  const json stored = {{"woodcutting:v1:level", "150"},
                       {"woodcutting:v1:axe", "not json"},
                       {"hc:farming", "\"high\""},
                       {"theme", "sepia"},
                       {"old:v1:key", "1"}};
  const json written = callOk("settings.writeBackup", {{"stored", stored}, {"date", "2026-03-09"}});
  // Writing drops the unknown key but leaves the bad values as they are; they are corrected when
  // the file is read.
  json kept = stored;
  kept.erase("old:v1:key");
  EXPECT_EQ(json::parse(written.at("text").get<std::string>()).at("values"), kept);

  json file = json::parse(written.at("text").get<std::string>());
  // The writer has just left this key out, so it is put into the file by hand to see what the
  // reader does with it.
  file["values"]["old:v1:key"] = "1";
  file["values"]["gf:v1:mistakes"] = 3;  // not a stored text
  const json read = callOk("settings.readBackup", {{"text", file.dump()}});
  ASSERT_EQ(read.at("ok"), true) << read.dump();
  // 150 is held to 99, while the other bad values give their defaults. The axe comes back with
  // quotes inside its text because rows are stored as JSON; the theme comes back without them.
  EXPECT_EQ(read.at("store"), json({{"woodcutting:v1:level", "99"},
                                    {"woodcutting:v1:axe", "\"dragon\""},
                                    {"hc:farming", "99"},
                                    {"gf:v1:mistakes", "0"},
                                    {"theme", "dark"}}));
  EXPECT_EQ(read.at("hasBankPaste"), false);
  // An unknown key does not refuse the file, but it is reported and kept out of the store.
  EXPECT_EQ(read.at("skipped"), json::array({"old:v1:key"}));
}

TEST(SettingsShare, WritingABackupRefusesArgumentsThatAreNoStoredTexts) {
  // In turn: a month that does not exist, a date in another form, a store that is an array, a
  // stored value that is a number instead of a text, and no store at all.
  for (const char* args : {R"({"stored":{},"date":"2026-13-01"})", R"({"stored":{},"date":"9 March"})",
                           R"({"stored":[],"date":"2026-03-09"})", R"({"stored":{"hc:kph":250},"date":"2026-03-09"})",
                           R"({"date":"2026-03-09"})"}) {
    EXPECT_FALSE(call("settings.writeBackup", args).ok) << args;
  }
}

TEST(SettingsShare, BrokenBackupsAreRefusedWithAReason) {
  // Starts from a valid file and applies the changes on top: a null removes the key, anything else
  // replaces it. Each case then differs from a good file just where it says so.
  const auto fileWith = [](const json& changes) {
    json file = {{"app", "com.harthwick.app"},
                 {"format", 1},
                 {"version", "0.1.5"},
                 {"date", "2026-03-09"},
                 {"values", {{"woodcutting:v1:level", "60"}}}};
    for (const auto& [key, value] : changes.items()) {
      if (value.is_null()) {
        file.erase(key);
      } else {
        file[key] = value;
      }
    }
    return file.dump();
  };
  // The file object, the values object and 16 arrays make 18 levels.
  std::string deep = "{\"app\":\"com.harthwick.app\",\"format\":1,\"values\":{\"hc:paste\":";
  for (int i = 0; i < 16; ++i) deep += "[";
  for (int i = 0; i < 16; ++i) deep += "]";
  deep += "}}";
  const std::string good = fileWith(json::object());
  // JSON allows spaces around a value, so the two size cases pad a valid file with them and
  // nothing but its length decides. A file of exactly BACKUP_MAX_BYTES is still read.
  const struct {
    const char* name;
    std::string text;
    const char* reason;  // empty: read
  } cases[] = {
      {"good", good, ""},
      {"no version or date", fileWith({{"version", nullptr}, {"date", nullptr}}), ""},
      {"another product", fileWith({{"app", "com.example.other"}}), "not a Harthwick settings file"},
      {"no app", fileWith({{"app", nullptr}}), "not a Harthwick settings file"},
      {"newer format", fileWith({{"format", 2}}), "written by a newer Harthwick (format 2)"},
      {"format as text", fileWith({{"format", "1"}}), "not a Harthwick settings file"},
      {"format 0", fileWith({{"format", 0}}), "not a Harthwick settings file"},
      {"values not an object", fileWith({{"values", json::array()}}), "holds no settings"},
      {"no values", fileWith({{"values", nullptr}}), "holds no settings"},
      {"truncated", good.substr(0, good.size() / 2), "not valid JSON"},
      {"empty", "", "not valid JSON"},
      {"an array", "[]", "not a Harthwick settings file"},
      {"nested 18 deep", deep, "nested too deeply"},
      {"over 4 MB", std::string(settings_share::BACKUP_MAX_BYTES + 1, ' ') + good, "too large"},
      {"4 MB exactly", good + std::string(settings_share::BACKUP_MAX_BYTES - good.size(), ' '), ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // As with links, a file that is refused is a successful call whose answer says no, so callOk
    // applies to every case.
    const json read = callOk("settings.readBackup", {{"text", c.text}});
    if (*c.reason == '\0') {
      EXPECT_EQ(read.at("ok"), true) << read.dump();
    } else {
      EXPECT_EQ(read.at("ok"), false) << read.dump();
      EXPECT_THAT(read.value("reason", ""), HasSubstr(c.reason));
    }
  }
}

}  // namespace
}  // namespace harthwick::dispatch
