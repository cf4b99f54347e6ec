// A persisted setting described as data: its storage key, its default and the
// rule that validates a stored value when it is read back (the rules are
// written once, in the dispatch layer's settings reviver). The default is also
// the rule's fallback. Skills whose stored values need rules of their own
// (sets, maps) list their fields with `SettingKey` and revive them themselves.
#pragma once

#include <span>
#include <string_view>

namespace harthwick::settings {

enum class SettingReviver {
  ClampInteger,  // a finite number, floored and held to min..max; else the default
  NullableXp,    // a finite number, floored and held to min..max (0 when not finite); else null
  Boolean,       // a boolean; else the default
  OneOf,         // a string among `allowed`; else the default
};

// A field and its local-storage key.
struct SettingKey {
  std::string_view field;
  std::string_view storageKey;
};

struct SettingField {
  std::string_view field;
  std::string_view storageKey;
  SettingReviver reviver;
  double min = 0;
  double max = 0;
  double numberDefault = 0;
  bool booleanDefault = false;
  std::string_view textDefault{};
  std::span<const std::string_view> allowed{};
};

constexpr SettingField integerSetting(std::string_view field, std::string_view key, double min, double max,
                                      double defaultValue) {
  return {field, key, SettingReviver::ClampInteger, min, max, defaultValue, false, {}, {}};
}

constexpr SettingField nullableXpSetting(std::string_view field, std::string_view key, double max) {
  return {field, key, SettingReviver::NullableXp, 0, max, 0, false, {}, {}};
}

constexpr SettingField booleanSetting(std::string_view field, std::string_view key, bool defaultValue) {
  return {field, key, SettingReviver::Boolean, 0, 0, 0, defaultValue, {}, {}};
}

constexpr SettingField oneOfSetting(std::string_view field, std::string_view key,
                                    std::span<const std::string_view> allowed, std::string_view defaultValue) {
  return {field, key, SettingReviver::OneOf, 0, 0, 0, false, defaultValue, allowed};
}

}  // namespace harthwick::settings
