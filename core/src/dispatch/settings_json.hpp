// Every skill's settings as one table of rows: field name, local-storage key,
// load rule (with its default) and the struct member the revived value goes
// to. From the table alone come the `<skill>.settingsFields`,
// `<skill>.defaultSettings` and `<skill>.reviveSettings` operations and the
// struct the models read.
//
// Adding a setting: a member of the skill's settings struct and one row here,
//   {"logBasket", "fletching:v1:logBasket", settings::boolean(true), member<&FletchingSettings::logBasket>()},
// and the field in the pages' settings type (the contract check finds it missing).
#pragma once

#include <algorithm>
#include <array>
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

template <typename S>
struct SettingRow {
  std::string_view field;
  std::string_view storageKey;
  settings::Rule rule;
  // Stores the field's revived value in the struct.
  void (*store)(S& settings, const json& revived, const settings::Rule& rule);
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

// The struct of a stored record: `reviveRecord`, then `settingsOf`.
template <typename S>
S readSettings(const SettingsTable<S>& table, const json& stored) {
  return settingsOf(table, reviveRecord(table, stored));
}

}  // namespace settings_json

void addSettingsOperations(Registry& registry, std::string_view skill, std::string_view title, Handler fields,
                           Handler defaults, Handler revive);

// `<skill>.settingsFields`, `<skill>.defaultSettings` and `<skill>.reviveSettings` of a table.
template <typename S, const SettingsTable<S>& Table>
void addSettingsOperations(Registry& registry) {
  addSettingsOperations(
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

}  // namespace harthwick::dispatch
