// Every skill's settings as one table of rows: field name, local-storage key,
// load rule (with its default) and the struct member the revived value goes
// to. From the table alone come the `<skill>.settingsFields`,
// `<skill>.defaultSettings` and `<skill>.reviveSettings` operations, the
// struct the models read, each operation's reading of its arguments (the rows
// it reads, strictly: an unknown field or a value of the wrong type is an
// error) with its argument list in the help, and a cache key of the settings.
//
// Adding a setting: a member of the skill's settings struct and one row here,
//   {"logBasket", "fletching:v1:logBasket", settings::boolean(true), member<&FletchingSettings::logBasket>()},
// and the field in the pages' settings type (the contract check finds it missing).
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "args.hpp"
#include "harthwick/settings.hpp"
#include "registry.hpp"

namespace harthwick::dispatch {

namespace settings_json {

// The revived value of one field for `rule` (`stored` null: absent).
json revive(const settings::Rule& rule, const json* stored);
// An operation's argument `field` through `rule`: absent or null takes the default, a value of
// another type or an id outside the rule's table is an ArgumentError, a number is held to its bounds.
json readArgument(const settings::Rule& rule, const Args& args, std::string_view field);
json ruleJson(const settings::Rule& rule);
// The rule's input box bounds, or null when the setting has no number box.
json inputJson(const settings::Rule& rule);
// The id among `ids` equal to a revived text, so a view of it outlives the JSON.
std::string_view tableId(std::span<const std::string_view> ids, const json& text);

// A revived value into a struct member of a plain type.
inline void assign(int& to, const json& value, const settings::Rule&) { to = value.get<int>(); }
inline void assign(double& to, const json& value, const settings::Rule&) { to = value.get<double>(); }
inline void assign(bool& to, const json& value, const settings::Rule&) { to = value.get<bool>(); }
inline void assign(std::string& to, const json& value, const settings::Rule&) { to = value.get<std::string>(); }
inline void assign(std::string_view& to, const json& value, const settings::Rule& rule) {
  to = tableId(rule.allowed, value);
}
template <typename T>
void assign(std::optional<T>& to, const json& value, const settings::Rule& rule) {
  if (value.is_null()) {
    to.reset();
    return;
  }
  T inner{};
  assign(inner, value, rule);
  to = inner;
}
// A one-of into an enumeration whose order is the rule's `allowed` order.
template <typename E>
requires std::is_enum_v<E>
void assign(E& to, const json& value, const settings::Rule& rule) {
  const auto id = tableId(rule.allowed, value);
  to = static_cast<E>(std::find(rule.allowed.begin(), rule.allowed.end(), id) - rule.allowed.begin());
}

template <auto First, auto... Rest, typename S>
constexpr auto& memberOf(S& settings) {
  if constexpr (sizeof...(Rest) == 0) {
    return settings.*First;
  } else {
    return memberOf<Rest...>(settings.*First);
  }
}

}  // namespace settings_json

// How a row enters its skill's cache key (`settings_json::cacheKey`).
struct KeyPart {
  enum class Kind : std::uint8_t {
    None,         // never: a setting that does not change the cached answer cannot split the cache
    Always,       // its value, at `place` among the fields written always
    WhenChanged,  // "|field=value" after those, only when it is away from its default
  };
  Kind kind = Kind::None;
  std::uint8_t place = 0;
  bool booleanAsDigit = false;  // a boolean written 1 or 0, not true or false
};
constexpr KeyPart alwaysInKey(std::uint8_t place, bool booleanAsDigit = false) {
  return {KeyPart::Kind::Always, place, booleanAsDigit};
}
inline constexpr KeyPart IN_KEY_WHEN_CHANGED{KeyPart::Kind::WhenChanged};

// Whether a shared link (`settings.encodeLink`) carries the row; a backup holds every row.
enum class Sharing : std::uint8_t {
  InLinks,
  BackupOnly,  // private to the user: never written into a link, never read from one
};

template <typename S>
struct SettingRow {
  std::string_view field;
  std::string_view storageKey;
  settings::Rule rule;
  // Stores the field's revived value in the struct.
  void (*store)(S& settings, const json& revived, const settings::Rule& rule);
  // The groups of the skill's operations that read the row (the skill's own flags); 0: none, the
  // pages alone read it. A skill whose operations read the whole table leaves it 0.
  std::uint32_t readBy = 0;
  KeyPart key{};
  Sharing sharing = Sharing::InLinks;
};

// The `store` of a row whose value goes to a member (a path of members: `&S::levels, &LevelsAndTarget::xpMode`).
template <auto First, auto... Rest>
constexpr auto member() {
  return []<typename S>(S& settings, const json& revived, const settings::Rule& rule) {
    settings_json::assign(settings_json::memberOf<First, Rest...>(settings), revived, rule);
  };
}

// The four rows of the levels-and-target block (fields currentLevel, currentXp, xpMode,
// targetLevel, defaults from the struct's own), under the skill's storage keys.
template <typename S>
constexpr std::array<SettingRow<S>, 4> levelsAndTargetRows(std::string_view levelKey, std::string_view xpKey,
                                                           std::string_view xpModeKey, std::string_view targetKey) {
  using L = settings::LevelsAndTarget;
  constexpr L defaults = S{}.levels;
  return {{
      {"currentLevel", levelKey, settings::level(defaults.currentLevel), member<&S::levels, &L::currentLevel>()},
      {"currentXp", xpKey, settings::nullableXp(), member<&S::levels, &L::currentXp>()},
      {"xpMode", xpModeKey, settings::boolean(defaults.xpMode), member<&S::levels, &L::xpMode>()},
      {"targetLevel", targetKey, settings::level(defaults.targetLevel), member<&S::levels, &L::targetLevel>()},
  }};
}

// Two row lists as one, in order.
template <typename S, std::size_t N, std::size_t M>
constexpr std::array<SettingRow<S>, N + M> joinRows(const std::array<SettingRow<S>, N>& first,
                                                    const std::array<SettingRow<S>, M>& second) {
  std::array<SettingRow<S>, N + M> rows{};
  std::copy(first.begin(), first.end(), rows.begin());
  std::copy(second.begin(), second.end(), rows.begin() + N);
  return rows;
}

template <typename S>
struct SettingsTable {
  std::string_view skill;  // "woodcutting": the operations' prefix
  std::string_view title;  // "Woodcutting": their descriptions
  // Stored values are read as they are and never written back corrected; the
  // rules give what the calculations read.
  bool keptAsStored = false;
  std::span<const SettingRow<S>> rows;
};

namespace settings_json {

// Every row with its storage key, default, load rule, input bounds and whether it is kept as stored.
template <typename S>
json fieldsJson(const SettingsTable<S>& table) {
  json out = json::array();
  for (const auto& row : table.rows) {
    out.push_back({{"field", row.field},
                   {"storageKey", row.storageKey},
                   {"default", revive(row.rule, nullptr)},
                   {"rule", ruleJson(row.rule)},
                   {"input", inputJson(row.rule)},
                   {"keptAsStored", table.keptAsStored}});
  }
  return out;
}

[[noreturn]] void failUnknownField(const std::string& key, std::span<const std::string_view> fields);

// A stored record with every field through its rule; absent fields take their defaults.
// A field that is not a setting is an error.
template <typename S>
json reviveRecord(const SettingsTable<S>& table, const json& stored) {
  static const json noSettings = json::object();
  const json& record = stored.is_null() ? noSettings : stored;
  if (!record.is_object()) throw ArgumentError(std::string("arguments must be a JSON object, got ") + typeName(record));
  for (auto it = record.begin(); it != record.end(); ++it) {
    const bool known = std::any_of(table.rows.begin(), table.rows.end(),
                                   [&](const SettingRow<S>& row) { return row.field == it.key(); });
    if (known) continue;
    std::vector<std::string_view> fields;
    for (const auto& row : table.rows) fields.push_back(row.field);
    failUnknownField(it.key(), fields);
  }
  json revived = json::object();
  for (const auto& row : table.rows) {
    const auto found = record.find(row.field);
    revived[std::string(row.field)] = revive(row.rule, found == record.end() ? nullptr : &*found);
  }
  return revived;
}

// The struct of a revived record.
template <typename S>
S settingsOf(const SettingsTable<S>& table, const json& revived) {
  S settings;
  for (const auto& row : table.rows) row.store(settings, revived.at(row.field), row.rule);
  return settings;
}

// Whether an operation reading `groups` (0: the whole table) reads the row.
template <typename S>
constexpr bool reads(const SettingRow<S>& row, std::uint32_t groups) {
  return groups == 0 || (row.readBy & groups) != 0;
}

// An operation's argument names: its own (`own`, as the help writes them: "offset?" is optional)
// and the rows it reads, in row order.
template <typename S>
std::vector<std::string_view> argumentNames(const SettingsTable<S>& table, std::uint32_t groups,
                                            std::span<const std::string_view> own = {}) {
  std::vector<std::string_view> names;
  for (auto name : own) names.push_back(name.ends_with('?') ? name.substr(0, name.size() - 1) : name);
  for (const auto& row : table.rows)
    if (reads(row, groups)) names.push_back(row.field);
  return names;
}

// The help's argument list: "{herbId, farmingLevel?, compost?}" (every row is optional).
template <typename S>
std::string argumentList(const SettingsTable<S>& table, std::uint32_t groups,
                         std::span<const std::string_view> own = {}) {
  std::string list;
  for (auto name : own) list += (list.empty() ? "" : ", ") + std::string(name);
  for (const auto& row : table.rows)
    if (reads(row, groups)) list += (list.empty() ? "" : ", ") + std::string(row.field) + "?";
  return "{" + list + "}";
}

}  // namespace settings_json

// An operation's arguments read through the rows.
template <typename S>
struct Reading {
  Args args;     // every argument, for the operation's own
  json revived;  // the rows read, by field, through their rules
  S settings;    // the struct: the rows read, the others at their defaults
};

namespace settings_json {

// The arguments of an operation that reads the rows of `groups` (0: every row) and its `own`
// arguments, which it reads itself from `args`. Any other field is an error.
template <typename S>
Reading<S> readArguments(const SettingsTable<S>& table, const json& arguments, std::uint32_t groups = 0,
                         std::span<const std::string_view> own = {}) {
  const std::vector<std::string_view> allowed = argumentNames(table, groups, own);
  Reading<S> reading{Args(arguments, allowed), json::object(), S{}};
  for (const auto& row : table.rows) {
    if (!reads(row, groups)) continue;
    json value = readArgument(row.rule, reading.args, row.field);
    row.store(reading.settings, value, row.rule);
    reading.revived[std::string(row.field)] = std::move(value);
  }
  return reading;
}

// The struct of an operation's arguments, every row read strictly.
template <typename S>
S readSettings(const SettingsTable<S>& table, const json& arguments) {
  return readArguments(table, arguments).settings;
}

// A row's value as a cache key writes it.
std::string keyText(const settings::Rule& rule, const json& value, bool booleanAsDigit);

// The cache key of the settings in `revived` (it holds every row that enters the key): the
// fields written always, in their places joined by "|", then "|field=value" for each row
// written when changed that is away from its default, in row order.
template <typename S>
std::string cacheKey(const SettingsTable<S>& table, const json& revived) {
  std::vector<std::pair<std::uint8_t, std::string>> always;
  std::string changed;
  for (const auto& row : table.rows) {
    if (row.key.kind == KeyPart::Kind::None) continue;
    const json& value = revived.at(row.field);
    if (row.key.kind == KeyPart::Kind::Always) {
      always.emplace_back(row.key.place, keyText(row.rule, value, row.key.booleanAsDigit));
    } else if (value != revive(row.rule, nullptr)) {
      changed += "|" + std::string(row.field) + "=" + keyText(row.rule, value, row.key.booleanAsDigit);
    }
  }
  std::sort(always.begin(), always.end());
  std::string key;
  for (std::size_t i = 0; i < always.size(); ++i) key += (i ? "|" : "") + always[i].second;
  return key + changed;
}

// Operation texts made at registration, kept as long as the registry.
std::string_view keepText(std::string text);

}  // namespace settings_json

void addSettingsTableOperations(Registry& registry, std::string_view skill, std::string_view title, Handler fields,
                                Handler defaults, Handler revive);

// `<skill>.settingsFields`, `<skill>.defaultSettings` and `<skill>.reviveSettings` of a table.
template <typename S, const SettingsTable<S>& Table>
void addSettingsTableOperations(Registry& registry) {
  addSettingsTableOperations(
      registry, Table.skill, Table.title,
      [](const json& a) -> json {
        Args(a, {});
        return settings_json::fieldsJson(Table);
      },
      [](const json& a) -> json {
        Args(a, {});
        return settings_json::reviveRecord(Table, json::object());
      },
      [](const json& a) -> json { return settings_json::reviveRecord(Table, a); });
}

// An operation that reads its arguments through a table's rows: those of `groups` (0: every row),
// plus its `own` arguments ("offset?": optional), which `run` reads from the reading's `args`.
template <typename S>
struct RowsOperation {
  std::string_view name;
  std::string_view summary;  // what it answers; the help adds the argument list
  std::uint32_t groups = 0;
  std::span<const std::string_view> own{};
  json (*run)(const Reading<S>& reading) = nullptr;
};

// Registers each of `Operations` with its argument list from the rows.
template <typename S, const SettingsTable<S>& Table, const auto& Operations>
void addRowsOperations(Registry& registry) {
  [&]<std::size_t... I>(std::index_sequence<I...>) {
    (registry.add({Operations[I].name,
                   settings_json::keepText(std::string(Operations[I].summary) + ": " +
                                           settings_json::argumentList(Table, Operations[I].groups, Operations[I].own)),
                   [](const json& a) -> json {
                     constexpr const RowsOperation<S>& op = Operations[I];
                     return op.run(settings_json::readArguments(Table, a, op.groups, op.own));
                   }}),
     ...);
  }
  (std::make_index_sequence<std::size(Operations)>{});
}

}  // namespace harthwick::dispatch
