/*
 * Turns the skills' settings tables into share links and backup files, and reads both back. The
 * typed tables are flattened once into a shared list of sections, which the four operations at the
 * end walk by storage key. Writing a link revives the given settings and encodes those away from
 * their defaults; writing a backup copies stored texts untouched. Both readers check size, nesting
 * and shape before any value goes through its row's load rule. Unusable links and files come back
 * as an answer with a reason, while malformed arguments are errors.
 */
#include "settings_share.hpp"

#include <algorithm>
#include <array>
#include <cstdint>

#include "fletching_settings.hpp"
#include "harthwick/version.hpp"
#include "herblore_settings.hpp"
#include "registry.hpp"
#include "settings_json.hpp"
#include "smithing_settings.hpp"
#include "woodcutting_settings.hpp"

namespace harthwick::dispatch {

namespace settings_share {

namespace {

using settings::RuleKind;
using ordered_json = nlohmann::ordered_json;

// Drops the struct type and the store function of a table's rows, so that skills with different
// settings structs fit in one vector. What remains is enough to revive a value, not to fill a
// struct.
template <typename S>
Section sectionOf(const SettingsTable<S>& table) {
  Section section{table.skill, {}};
  for (const auto& row : table.rows)
    section.rows.push_back({row.field, row.storageKey, row.rule, row.sharing == Sharing::InLinks});
  return section;
}

// The pointer goes into the list held by sections(), so it stays valid for the life of the
// program; null means no section has that name.
const Section* findSection(std::string_view name) {
  for (const auto& section : sections())
    if (section.name == name) return &section;
  return nullptr;
}

// Both pointers go into the list held by sections(), and the row belongs to that section.
struct KeyOwner {
  const Section* section;
  const ShareRow* row;
};

// The first match wins, so a storage key has to be unique across all the tables: a key used by two
// skills would count as the earlier section's alone.
std::optional<KeyOwner> ownerOf(std::string_view storageKey) {
  for (const auto& section : sections())
    for (const auto& row : section.rows)
      if (row.storageKey == storageKey) return KeyOwner{&section, &row};
  return std::nullopt;
}

std::string sectionNames() {
  std::string names;
  for (const auto& section : sections()) names += (names.empty() ? "\"" : ", \"") + std::string(section.name) + "\"";
  return names;
}

// The dereference at the end relies on args.fail throwing, not returning.
const Section& requireSection(const Args& args) {
  const std::string name = args.string("section");
  const Section* section = findSection(name);
  if (!section) args.fail("section", "one of " + sectionNames());
  return *section;
}

// A set of any text is held as a set: the order its ids were chosen in is no change.
bool sameValue(const settings::Rule& rule, const json& a, const json& b) {
  // Only a set without a table of ids is compared this way: ["b","a"] equals ["a","b"], but
  // ["a","a"] still differs from ["a"]. Every other value, an id set with a table included, is
  // compared exactly as revived.
  if (rule.kind == RuleKind::IdSet && rule.allowed.empty() && a.is_array() && b.is_array()) {
    auto x = a.get<std::vector<std::string>>();
    auto y = b.get<std::vector<std::string>>();
    std::sort(x.begin(), x.end());
    std::sort(y.begin(), y.end());
    return x == y;
  }
  return a == b;
}

// Bytes that are not valid UTF-8 are written as the replacement character; the library's default
// handler would throw on them.
std::string dumped(const json& value) { return value.dump(-1, ' ', false, json::error_handler_t::replace); }

// A refusal is an ordinary result with ok false, so the caller can show the reason; it is not an
// ArgumentError.
json refused(std::string reason) { return {{"ok", false}, {"reason", std::move(reason)}}; }

// Parses a JSON text no deeper than MAX_DEPTH; nothing when it is not one.
std::optional<json> parseBounded(std::string_view text) {
  // The depth is measured on the raw text, so a deeply nested value is never built.
  if (nestingDepth(text) > MAX_DEPTH) return std::nullopt;
  try {
    // With exceptions turned off, a syntax error gives a discarded value, which must not leave
    // this function as if it were data.
    json parsed = json::parse(text, nullptr, false);
    if (parsed.is_discarded()) return std::nullopt;
    return parsed;
  } catch (const json::exception&) {
    return std::nullopt;
  }
}

// A piece of a refused link, quoted in its reason; a long one is cut.
std::string quoted(std::string_view text) {
  constexpr std::size_t shown = 24;
  return "\"" + std::string(text.substr(0, shown)) + (text.size() > shown ? "...\"" : "\"");
}

// The result is a view into the caller's text, which must outlive it; text of whitespace alone
// gives an empty view.
std::string_view trimmed(std::string_view text) {
  constexpr std::string_view space = " \t\r\n";
  const auto first = text.find_first_not_of(space);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(space) - first + 1);
}

// The "s=…" parameter of a link's fragment (or of the fragment given alone).
std::optional<std::string_view> linkParameter(std::string_view link) {
  // Without a '#' the whole text is taken as the fragment. "page#a=1&s=1.x.y" is searched as
  // "a=1", then "s=1.x.y", and gives "1.x.y"; the first matching parameter wins.
  const auto hash = link.find('#');
  std::string_view fragment = hash == std::string_view::npos ? link : link.substr(hash + 1);
  while (!fragment.empty()) {
    const auto amp = fragment.find('&');
    const std::string_view part = fragment.substr(0, amp);
    if (part.starts_with(LINK_PREFIX)) return part.substr(LINK_PREFIX.size());
    if (amp == std::string_view::npos) break;
    fragment.remove_prefix(amp + 1);
  }
  return std::nullopt;
}

// Checks shape and ranges, not the calendar: the day may be up to 31 in any month. The length test
// comes first because the fixed indexes depend on it. writeBackup puts the text into a file name,
// so only digits and hyphens get through.
bool isDate(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
  for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
    if (text[i] < '0' || text[i] > '9') return false;
  const int month = (text[5] - '0') * 10 + (text[6] - '0');
  const int day = (text[8] - '0') * 10 + (text[9] - '0');
  return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

// A stored text through its row's load rule, as the text to store; one that does not parse reads as absent.
std::string revivedText(const ShareRow& row, const json& stored) {
  // A stored value is itself a JSON text, so the string "true" is parsed to the boolean before its
  // rule sees it. Anything that is not a string, or does not parse, leaves this empty and the rule
  // gives the default.
  std::optional<json> parsed;
  if (stored.is_string()) parsed = parseBounded(stored.get_ref<const std::string&>());
  return dumped(settings_json::revive(row.rule, parsed ? &*parsed : nullptr));
}

// The theme is stored as a bare word, not as JSON, so it cannot go through revivedText; any value
// but the two known words becomes the default.
std::string themeText(const json& stored) {
  if (stored.is_string() && (stored == "light" || stored == "dark")) return stored.get<std::string>();
  return std::string(THEME_DEFAULT);
}

}  // namespace

// Built on the first call and never changed, which is what lets findSection and ownerOf hand out
// pointers into it. The order here is also the order of the values in a backup and of the section
// counts when one is read.
const std::vector<Section>& sections() {
  static const std::vector<Section> all = {sectionOf(HERBLORE_SETTINGS), sectionOf(SMITHING_SETTINGS),
                                           sectionOf(WOODCUTTING_SETTINGS), sectionOf(FLETCHING_SETTINGS)};
  return all;
}

// Writes no '=' padding, and base64UrlDecode accepts none.
std::string base64UrlEncode(std::string_view bytes) {
  static constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  std::string out;
  // The exact length, rounded up: 1 byte gives 2 characters, 2 give 3 and 3 give 4.
  out.reserve((bytes.size() * 4 + 2) / 3);
  std::uint32_t buffer = 0;
  int bits = 0;
  for (unsigned char byte : bytes) {
    // Old bits fall off the top of the unsigned buffer harmlessly, since only the lowest `bits`
    // bits are still waiting to be written.
    buffer = (buffer << 8) | byte;
    bits += 8;
    while (bits >= 6) {
      bits -= 6;
      out += alphabet[(buffer >> bits) & 63];
    }
  }
  // The 2 or 4 bits left over are filled with zeros on the right. The byte 0xFF gives 63 and then
  // binary 11 filled to 110000, which is 48: "_w".
  if (bits > 0) out += alphabet[(buffer << (6 - bits)) & 63];
  return out;
}

std::optional<std::string> base64UrlDecode(std::string_view text) {
  // One character left after groups of four holds 6 bits, too few for a byte, so no encoding has
  // this length.
  if (text.size() % 4 == 1) return std::nullopt;
  std::string out;
  out.reserve(text.size() * 3 / 4);
  std::uint32_t buffer = 0;
  int bits = 0;
  for (char c : text) {
    int value;
    if (c >= 'A' && c <= 'Z') {
      value = c - 'A';
    } else if (c >= 'a' && c <= 'z') {
      value = c - 'a' + 26;
    } else if (c >= '0' && c <= '9') {
      value = c - '0' + 52;
    } else if (c == '-') {
      value = 62;
    } else if (c == '_') {
      value = 63;
    } else {
      return std::nullopt;
    }
    buffer = (buffer << 6) | static_cast<std::uint32_t>(value);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out += static_cast<char>((buffer >> bits) & 0xFF);
    }
  }
  // The 2 or 4 filler bits must be zero, so each byte string has a single accepted spelling: "_w"
  // decodes to 0xFF, while "_x" leaves a 1 in the filler and is refused.
  if ((buffer & ((1u << bits) - 1)) != 0) return std::nullopt;
  return out;
}

// Counts brackets without parsing, so it works on any text, valid JSON or not. Brackets inside
// strings do not count: [{"a":"]"}] has depth 2. A closing bracket at depth 0 is ignored, which
// keeps the unsigned count from wrapping.
std::size_t nestingDepth(std::string_view text) {
  std::size_t depth = 0, deepest = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    if (inString) {
      // The character after a backslash is skipped whatever it is, so an escaped quote does not
      // end the string.
      if (escaped) {
        escaped = false;
      } else if (c == '\\') {
        escaped = true;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return deepest;
}

json encodeLink(const json& arguments) {
  const Args args(arguments, {"section", "settings"});
  const Section& section = requireSection(args);
  static const json none = json::object();
  // Without settings every row revives to its default, and the link carries an empty object, which
  // decodeLink accepts.
  const json* given = args.optional("settings");
  const json& record = given ? *given : none;
  if (!record.is_object()) args.fail("settings", "an object");
  for (auto it = record.begin(); it != record.end(); ++it) {
    const std::string& field = it.key();
    const bool known =
        std::any_of(section.rows.begin(), section.rows.end(), [&](const ShareRow& row) { return row.field == field; });
    if (known) continue;
    std::vector<std::string_view> fields;
    for (const auto& row : section.rows) fields.push_back(row.field);
    settings_json::failUnknownField("settings." + field, fields);
  }
  // The ordered type keeps the keys in row order, so the fragment does not depend on the order of
  // the caller's fields.
  ordered_json data = ordered_json::object();
  for (const auto& row : section.rows) {
    // A backup-only field passes the check above, because it is a known setting, and is left out
    // here without an error.
    if (!row.inLinks) continue;
    const auto found = record.find(row.field);
    const json value = settings_json::revive(row.rule, found == record.end() ? nullptr : &*found);
    // Both sides go through the rule, so a value that the rule corrects to the default is left out
    // too. A link does not record defaults: decodeLink fills the gaps with its own, so changing a
    // row's default changes what existing links mean.
    if (!sameValue(row.rule, value, settings_json::revive(row.rule, nullptr)))
      data[std::string(row.storageKey)] = ordered_json(value);
  }
  const std::string text = data.dump(-1, ' ', false, json::error_handler_t::replace);
  // Base64URL has no '.', so the dots can separate the parts as long as no section name contains
  // one.
  return {{"fragment", std::string(LINK_PREFIX) + std::string(LINK_VERSION) + "." + std::string(section.name) + "." +
                           base64UrlEncode(text)}};
}

json decodeLink(const json& arguments) {
  const Args args(arguments, {"link"});
  const std::string given = args.string("link");
  // The reason spells out the limit, so it has to change together with LINK_MAX_CHARS.
  if (given.size() > LINK_MAX_CHARS) return refused("The link is too long (over 8,000 characters)");
  const auto parameter = linkParameter(trimmed(given));
  if (!parameter) return refused("This is not a Harthwick settings link");

  // When there is no dot, substr takes all the text. The version is compared before the missing
  // dot is reported, so an unknown version gets that reason even when nothing follows it.
  const auto versionEnd = parameter->find('.');
  const std::string_view version = parameter->substr(0, versionEnd);
  if (version != LINK_VERSION)
    return refused("This link has a version this Harthwick does not know (" + quoted(version) + ")");
  if (versionEnd == std::string_view::npos) return refused("The link is cut short (it names no tool)");
  const std::string_view rest = parameter->substr(versionEnd + 1);
  const auto sectionEnd = rest.find('.');
  const std::string_view name = rest.substr(0, sectionEnd);
  const Section* section = findSection(name);
  if (!section) return refused("The link names no Harthwick tool (" + quoted(name) + ")");
  if (sectionEnd == std::string_view::npos) return refused("The link is cut short (it holds no settings)");

  // Nothing after the second dot decodes to an empty text, which is then refused as invalid JSON.
  const auto text = base64UrlDecode(rest.substr(sectionEnd + 1));
  if (!text) return refused("The link is damaged or cut short (its settings are not Base64URL)");
  // parseBounded makes the same check but answers only with nothing; checking here first gives
  // nesting its own reason.
  if (nestingDepth(*text) > MAX_DEPTH) return refused("The link's settings are nested too deeply");
  const auto data = parseBounded(*text);
  if (!data) return refused("The link is damaged or cut short (its settings are not valid JSON)");
  if (!data->is_object()) return refused("The link's settings are not a set of settings");

  // A key owned by another section refuses the whole link, whereas a key no section owns is
  // ignored. Each foreign section is listed once: for section A with keys of B and C the reason
  // names "A, B and C".
  std::vector<std::string_view> others;
  for (const auto& [key, value] : data->items()) {
    const auto owner = ownerOf(key);
    if (owner && owner->section != section &&
        std::find(others.begin(), others.end(), owner->section->name) == others.end())
      others.push_back(owner->section->name);
  }
  if (!others.empty()) {
    std::string names(section->name);
    for (std::size_t i = 0; i < others.size(); ++i)
      names += (i + 1 == others.size() ? " and " : ", ") + std::string(others[i]);
    return refused("The link mixes the settings of " + names);
  }

  // Rows a link never carries are left out, so applying the record keeps the user's own.
  json record = json::object();
  // The record has a value for every row a link can carry, so these storage keys are what tells a
  // carried value from a filled-in default.
  json keys = json::array();
  for (const auto& row : section->rows) {
    if (!row.inLinks) continue;
    const auto found = data->find(row.storageKey);
    const bool carried = found != data->end();
    if (carried) keys.push_back(row.storageKey);
    record[std::string(row.field)] = settings_json::revive(row.rule, carried ? &*found : nullptr);
  }
  return {{"ok", true}, {"section", section->name}, {"settings", std::move(record)}, {"keys", std::move(keys)}};
}

// The stored texts are copied without being parsed or corrected; the load rules are applied when
// readBackup reads the file.
json writeBackup(const json& arguments) {
  const Args args(arguments, {"stored", "date"});
  const json& stored = args.value("stored");
  if (!stored.is_object()) args.fail("stored", "an object of stored texts");
  const std::string date = args.string("date");
  if (!isDate(date)) args.fail("date", "a date as YYYY-MM-DD");

  ordered_json values = ordered_json::object();
  // An absent or null text is skipped, so the file holds only what was stored. Only keys asked for
  // by name are looked up, so other entries in `stored` never reach the file.
  const auto take = [&](std::string_view key) {
    const auto found = stored.find(key);
    if (found == stored.end() || found->is_null()) return;
    if (!found->is_string()) args.fail("stored." + std::string(key), "a string (the stored text)");
    values[std::string(key)] = found->get<std::string>();
  };
  for (const auto& section : sections())
    for (const auto& row : section.rows) take(row.storageKey);
  take(THEME_KEY);

  // readBackup recognises a file by `app` and `format`; `version` and `date` are only passed on to
  // its caller.
  ordered_json file = {{"app", BACKUP_APP},
                       {"format", BACKUP_FORMAT},
                       {"version", kVersion},
                       {"date", date},
                       {"values", std::move(values)}};
  return {{"fileName", "harthwick-settings-" + date + ".json"},
          {"text", file.dump(2, ' ', false, json::error_handler_t::replace) + "\n"}};
}

json readBackup(const json& arguments) {
  const Args args(arguments, {"text"});
  const std::string text = args.string("text");
  if (text.size() > BACKUP_MAX_BYTES)
    return refused("This file is too large to be a Harthwick settings file (over 4 MB)");
  if (nestingDepth(text) > MAX_DEPTH) return refused("This file is not a Harthwick settings file (nested too deeply)");
  const auto file = parseBounded(text);
  if (!file) return refused("This file is damaged (it is not valid JSON)");
  // The library's find gives the end iterator when there is no such key, so the test below must
  // rule that out before it reads *app.
  const auto app = file->is_object() ? file->find("app") : file->end();
  if (!file->is_object() || app == file->end() || *app != BACKUP_APP)
    return refused("This file is not a Harthwick settings file");
  const auto format = file->find("format");
  if (format == file->end() || !format->is_number_integer() || format->get<std::int64_t>() < 1)
    return refused("This file is not a Harthwick settings file (it has no format number)");
  // Every format from 1 up to the current one is read by the code below, so a raised BACKUP_FORMAT
  // must still cope with the older layouts.
  if (format->get<std::int64_t>() > BACKUP_FORMAT)
    return refused("This file was written by a newer Harthwick (format " + std::to_string(format->get<std::int64_t>()) +
                   ")");
  const auto values = file->find("values");
  if (values == file->end() || !values->is_object()) return refused("This file is damaged (it holds no settings)");

  // These two texts only inform, so a missing one or one of another type becomes an empty string
  // instead of a refusal.
  const auto textOf = [&](std::string_view key) {
    const auto found = file->find(key);
    return found != file->end() && found->is_string() ? found->get<std::string>() : std::string();
  };
  json store = json::object();
  json sectionCounts = json::array();
  bool hasBankPaste = false;
  for (const auto& section : sections()) {
    int count = 0;
    for (const auto& row : section.rows) {
      const auto found = values->find(row.storageKey);
      // A key missing from the file stays out of `store`; no default is put in its place.
      if (found == values->end()) continue;
      store[std::string(row.storageKey)] = revivedText(row, *found);
      // Counts the keys present in the file, including those whose text was unusable and became
      // the default.
      ++count;
      // Set by any backup-only row found in the file, whatever its value.
      if (!row.inLinks) hasBankPaste = true;
    }
    if (count > 0) sectionCounts.push_back({{"section", section.name}, {"count", count}});
  }
  if (const auto theme = values->find(THEME_KEY); theme != values->end()) {
    store[std::string(THEME_KEY)] = themeText(*theme);
    sectionCounts.push_back({{"section", THEME_SECTION}, {"count", 1}});
  }
  json skipped = json::array();
  // Keys that no row and not the theme accounts for are reported by name and left out of `store`,
  // but do not refuse the file.
  for (const auto& [key, value] : values->items()) {
    if (key != THEME_KEY && !ownerOf(key)) skipped.push_back(key);
  }
  // A braced list is evaluated from left to right, so valueCount has to stay ahead of the entry
  // that moves `store` away. The count includes the theme.
  return {{"ok", true},
          {"version", textOf("version")},
          {"date", textOf("date")},
          {"sections", std::move(sectionCounts)},
          {"valueCount", store.size()},
          {"hasBankPaste", hasBankPaste},
          {"skipped", std::move(skipped)},
          {"store", std::move(store)}};
}

}  // namespace settings_share

// The argument lists in these help texts are written by hand, unlike those of the table
// operations, so they must be kept in step with the names each handler gives to Args.
void addSettingsOperations(Registry& registry) {
  registry.add({"settings.encodeLink",
                "a tool's settings as a link fragment \"s=1.<section>.<data>\" (values away from their defaults, "
                "never the bank paste): {section, settings?}",
                settings_share::encodeLink});
  registry.add({"settings.decodeLink",
                "the settings a link carries, through their load rules, or why it is refused: {link}",
                settings_share::decodeLink});
  registry.add({"settings.writeBackup",
                "every setting and the theme from their stored texts as one backup file: {stored, date}",
                settings_share::writeBackup});
  registry.add({"settings.readBackup",
                "a backup file's stored texts through their load rules, or why it is refused: {text}",
                settings_share::readBackup});
}

}  // namespace harthwick::dispatch
