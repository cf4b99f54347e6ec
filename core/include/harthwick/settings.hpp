// A persisted setting's load rule described as data, and the levels-and-target
// block every levelled skill shares. Each skill lists its settings as rows
// (field, storage key, struct member, rule) in the dispatch layer, which
// applies the rules (`settings_json`); the rule's default is also its fallback.
#pragma once

#include <array>
#include <cstddef>
#include <iterator>
#include <limits>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "harthwick/xp.hpp"

namespace harthwick::settings {

enum class RuleKind {
  Integer,              // a number, floored and held to min..max; else the default
  NullableXp,           // a number, floored and held to min..max; else null
  Real,                 // a number held to min..max, never rounded; else the default
  Boolean,              // a boolean; else the default
  OneOf,                // a string among `allowed`; else the default
  NullableOneOf,        // a string among `allowed`; else null
  NullableWholeNumber,  // a whole number (an id); else null
  Text,                 // a string; else the default
  IdSet,                // an array: its strings among `allowed` (any string when `allowed` is empty), each once
  IdMap,                // an object: its keys among `allowed` with a valid value; `valueIds` or a whole number min..max
  PairList,             // an array: its entries that are two strings
};

// The ids of a table of records with an `id`, in table order: the allowed values of a rule.
template <const auto& Table>
constexpr auto idsOf() {
  std::array<std::string_view, std::size(Table)> ids{};
  for (std::size_t i = 0; i < ids.size(); ++i) ids[i] = Table[i].id;
  return ids;
}

inline constexpr double UNBOUNDED = std::numeric_limits<double>::infinity();

// The bounds of a setting's input box: what a typed number is held to before it is stored.
struct InputBounds {
  double min = 0;
  double max = 0;
  bool whole = true;  // floored before it is held to min..max
};

struct Rule {
  RuleKind kind = RuleKind::Boolean;
  double min = -UNBOUNDED;
  double max = UNBOUNDED;
  double numberDefault = 0;
  bool booleanDefault = false;
  std::string_view textDefault{};
  std::span<const std::string_view> allowed{};
  std::span<const std::string_view> valueIds{};             // IdMap whose values are ids
  std::vector<std::string_view> (*defaultIds)() = nullptr;  // IdSet; none: empty
  bool emptyReadsAsDefault = false;                         // IdSet: no known id left gives the default
  std::string_view pairs = "pairs of strings";              // PairList: what its entries are, for messages
  // The input box's bounds where they differ from the rule's own range.
  std::optional<InputBounds> input{};
};

constexpr Rule integer(double min, double max, double defaultValue) {
  return {.kind = RuleKind::Integer, .min = min, .max = max, .numberDefault = defaultValue};
}
constexpr Rule level(double defaultValue) { return integer(1, xp::MAX_LEVEL, defaultValue); }
constexpr Rule xpAmount(double defaultValue) { return integer(0, xp::XP_INPUT_MAX, defaultValue); }
constexpr Rule nullableXp() { return {.kind = RuleKind::NullableXp, .min = 0, .max = xp::XP_INPUT_MAX}; }
// Any finite number (`min`/`max` may be UNBOUNDED), kept as it is; `input` bounds the box.
constexpr Rule real(double min, double max, double defaultValue, std::optional<InputBounds> input = std::nullopt) {
  return {.kind = RuleKind::Real, .min = min, .max = max, .numberDefault = defaultValue, .input = input};
}
constexpr Rule boolean(bool defaultValue) { return {.kind = RuleKind::Boolean, .booleanDefault = defaultValue}; }
constexpr Rule oneOf(std::span<const std::string_view> allowed, std::string_view defaultValue) {
  return {.kind = RuleKind::OneOf, .textDefault = defaultValue, .allowed = allowed};
}
constexpr Rule nullableOneOf(std::span<const std::string_view> allowed) {
  return {.kind = RuleKind::NullableOneOf, .allowed = allowed};
}
constexpr Rule nullableWholeNumber() { return {.kind = RuleKind::NullableWholeNumber}; }
constexpr Rule text(std::string_view defaultValue) { return {.kind = RuleKind::Text, .textDefault = defaultValue}; }
// `allowed` empty: any string is kept, in the order given; else the known ids in `allowed` order.
// `emptyReadsAsDefault`: a set with no known id left reads as the default, for a choice that is never empty.
constexpr Rule idSet(std::span<const std::string_view> allowed, std::vector<std::string_view> (*defaults)() = nullptr,
                     bool emptyReadsAsDefault = false) {
  return {
      .kind = RuleKind::IdSet, .allowed = allowed, .defaultIds = defaults, .emptyReadsAsDefault = emptyReadsAsDefault};
}
constexpr Rule idCountMap(std::span<const std::string_view> keys, double min, double max) {
  return {.kind = RuleKind::IdMap, .min = min, .max = max, .allowed = keys};
}
constexpr Rule idMap(std::span<const std::string_view> keys, std::span<const std::string_view> valueIds) {
  return {.kind = RuleKind::IdMap, .allowed = keys, .valueIds = valueIds};
}
// `pairs` names the entries in messages: "[herb id, potion id] pairs".
constexpr Rule pairList(std::string_view pairs = "pairs of strings") {
  return {.kind = RuleKind::PairList, .pairs = pairs};
}

// The current level (or exact XP) and the target of a levelled skill.
struct LevelsAndTarget {
  int currentLevel = 1;
  std::optional<double> currentXp;  // exact XP, when one was entered
  bool xpMode = false;
  int targetLevel = xp::MAX_LEVEL;
};

// `currentXp` in exact-XP mode when one was entered, else the XP at the start of `currentLevel`.
double effectiveXp(const LevelsAndTarget& levels);
int effectiveLevel(const LevelsAndTarget& levels);
bool targetReached(const LevelsAndTarget& levels);

}  // namespace harthwick::settings
