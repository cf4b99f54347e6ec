/*
 * Applies the load rules of settings rows and describes them as JSON. revive is the lenient way
 * in: a value that doesn't fit is clamped, dropped or replaced, and nothing is reported.
 * readArgument is the strict one: it refuses a value of the wrong kind with an ArgumentError and
 * then passes what is left to revive, so both end in the same form. keyText turns revived values
 * into cache key text, while ruleJson and inputJson tell a caller how a field is loaded and what
 * may be typed into it. The end of the code registers the settings operations of a skill.
 */
#include "settings_json.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <limits>

#include "harthwick/xp.hpp"
#include "registry.hpp"

namespace harthwick::dispatch {

using settings::Rule;
using settings::RuleKind;

namespace settings_json {

namespace {

// Whole numbers go out as JSON integers, other numbers as they are.
json numberJson(double value) {
  constexpr double exactLimit = 9007199254740992.0;  // 2^53
  // Infinity equals its own floor, so the size test is what keeps it from the cast; NaN already
  // fails the first test. 99.0 goes out as 99 and 59.5 stays a float.
  if (value == std::floor(value) && std::fabs(value) <= exactLimit) return static_cast<std::int64_t>(value);
  return value;
}

// JSON can't write infinity, so a side without a limit is given as null.
json boundJson(double bound) { return std::isfinite(bound) ? numberJson(bound) : json(nullptr); }

bool isAllowed(std::span<const std::string_view> allowed, const std::string& text) {
  return std::find(allowed.begin(), allowed.end(), text) != allowed.end();
}

json idArray(std::span<const std::string_view> ids) {
  json out = json::array();
  for (auto id : ids) out.push_back(id);
  return out;
}

json wholeNumberIn(const Rule& rule, const json& value, double fallback) {
  // A value that isn't a number is passed on as NaN, which leaves the choice of the fallback to
  // clampInteger.
  const double number = value.is_number() ? value.get<double>() : std::numeric_limits<double>::quiet_NaN();
  return numberJson(xp::clampInteger(number, rule.min, rule.max, fallback));
}

json idSet(const Rule& rule, const json& stored) {
  json out = json::array();
  // An empty allowed list means that any text is an id. Stored order is kept then and repeats are
  // dropped: [c, x, a, c] gives [c, x, a].
  if (rule.allowed.empty()) {
    for (const auto& entry : stored) {
      if (entry.is_string() && std::find(out.begin(), out.end(), entry) == out.end()) out.push_back(entry);
    }
    return out;
  }
  // Walking the allowed ids instead of the stored ones gives table order and drops unknown ids and
  // repeats in one go. With a, b, c allowed, [c, x, a, c] gives [a, c].
  for (auto id : rule.allowed) {
    const bool listed = std::any_of(stored.begin(), stored.end(), [&](const json& e) { return e == id; });
    if (listed) out.push_back(id);
  }
  return out;
}

json idMap(const Rule& rule, const json& stored) {
  json out = json::object();
  // Keys outside the allowed list are dropped because they are never looked up. An entry with a
  // bad value is left out too, not set to a default, so readers must cope with missing keys. The
  // stored value has to be an object, which revive checks first.
  for (auto key : rule.allowed) {
    const auto found = stored.find(key);
    if (found == stored.end()) continue;
    if (!rule.valueIds.empty()) {
      if (found->is_string() && isAllowed(rule.valueIds, found->get_ref<const std::string&>())) out[key] = *found;
    } else if (found->is_number()) {
      out[key] = wholeNumberIn(rule, *found, 0);
    }
  }
  return out;
}

json pairList(const json& stored) {
  json out = json::array();
  for (const auto& pair : stored) {
    // A malformed pair is skipped and the others stay in stored order, pairs with the same first
    // id included.
    if (pair.is_array() && pair.size() == 2 && pair[0].is_string() && pair[1].is_string()) out.push_back(pair);
  }
  return out;
}

const char* kindName(RuleKind kind) {
  // These names go out in ruleJson, so changing one changes what callers of the settings
  // operations see.
  switch (kind) {
    case RuleKind::Integer:
      return "clampInteger";
    case RuleKind::NullableXp:
      return "reviveNullableXp";
    case RuleKind::Real:
      return "clampReal";
    case RuleKind::Boolean:
      return "asBoolean";
    case RuleKind::OneOf:
      return "oneOf";
    case RuleKind::NullableOneOf:
      return "oneOfOrNull";
    case RuleKind::NullableWholeNumber:
      return "wholeNumberOrNull";
    case RuleKind::Text:
      return "text";
    case RuleKind::IdSet:
      return "idSet";
    case RuleKind::IdMap:
      return "idMap";
    case RuleKind::PairList:
      return "pairList";
  }
  return "";
}

std::string quotedList(std::span<const std::string_view> ids) {
  std::string list;
  for (auto id : ids) list += (list.empty() ? "\"" : ", \"") + std::string(id) + "\"";
  return list;
}

// A text that must be one of `allowed`.
void requireAllowed(const Args& args, std::string_view field, std::span<const std::string_view> allowed,
                    const json& text) {
  // Has to come before the lookup: get_ref on a value that isn't a string throws the JSON
  // library's own type error, which call would report without the field's name.
  if (!text.is_string()) args.fail(field, "a string");
  if (isAllowed(allowed, text.get_ref<const std::string&>())) return;
  throw ArgumentError("field \"" + args.fieldName(field) + "\" must be one of " + quotedList(allowed) + ", got \"" +
                      text.get<std::string>() + "\"");
}

// The value of a rule's kind, without its bounds: what an operation refuses when it is not.
void requireKind(const Rule& rule, const Args& args, std::string_view field, const json& value) {
  // A number outside the rule's bounds passes here, since revive clamps it afterwards. In the same
  // way 12.5 passes for a NullableWholeNumber and is then read as null.
  switch (rule.kind) {
    case RuleKind::Integer:
    case RuleKind::NullableXp:
    case RuleKind::Real:
    case RuleKind::NullableWholeNumber:
      if (!value.is_number()) args.fail(field, "a number");
      return;
    case RuleKind::Boolean:
      if (!value.is_boolean()) args.fail(field, "true or false");
      return;
    case RuleKind::Text:
      if (!value.is_string()) args.fail(field, "a string");
      return;
    case RuleKind::OneOf:
    case RuleKind::NullableOneOf:
      requireAllowed(args, field, rule.allowed, value);
      return;
    case RuleKind::IdSet:
      // An empty array passes, as all_of holds for it. The ids are compared with a list just when
      // the rule has one.
      if (!value.is_array() || !std::all_of(value.begin(), value.end(), [](const json& e) { return e.is_string(); }))
        args.fail(field, "an array of strings");
      if (!rule.allowed.empty())
        for (const auto& id : value) requireAllowed(args, field, rule.allowed, id);
      return;
    case RuleKind::IdMap:
      if (!value.is_object()) args.fail(field, "an object");
      for (const auto& [key, entry] : value.items()) {
        // Stricter than idMap, which drops an unknown key without a word; here it refuses the
        // whole argument.
        if (!isAllowed(rule.allowed, key)) {
          throw ArgumentError("field \"" + args.fieldName(field) + "\" has an unknown key \"" + key +
                              "\" (expected one of: " + quotedList(rule.allowed) + ")");
        }
        const std::string name = args.fieldName(field) + "." + key;
        // Whether the rule has valueIds decides what the map holds: ids from that list, or
        // numbers. The error names the entry as field.key, so the caller can find it.
        if (!rule.valueIds.empty()) {
          if (!entry.is_string() || !isAllowed(rule.valueIds, entry.get_ref<const std::string&>())) {
            throw ArgumentError("field \"" + name + "\" must be one of " + quotedList(rule.valueIds) + ", got " +
                                (entry.is_string() ? "\"" + entry.get<std::string>() + "\"" : typeName(entry)));
          }
        } else if (!entry.is_number()) {
          throw ArgumentError("field \"" + name + "\" must be a number, got " + typeName(entry));
        }
      }
      return;
    case RuleKind::PairList: {
      // The same shape test as in pairList, but a single bad pair refuses the argument instead of
      // being skipped.
      const auto isPair = [](const json& e) {
        return e.is_array() && e.size() == 2 && e[0].is_string() && e[1].is_string();
      };
      if (!value.is_array() || !std::all_of(value.begin(), value.end(), isPair))
        args.fail(field, "an array of " + std::string(rule.pairs));
      return;
    }
  }
}

// Shortest plain decimal that reads back as the same double, as a script engine
// prints numbers of this size (levels): 99, 59.5.
std::string decimal(double value) {
  char buffer[64];
  // Adds one decimal at a time until the text reads back as the same double. 99 stops at once as
  // "99"; 59.5 first gives "60", which reads back differently, and then "59.5".
  for (int digits = 0; digits <= 17; ++digits) {
    std::snprintf(buffer, sizeof buffer, "%.*f", digits, value);
    if (std::strtod(buffer, nullptr) == value) break;
  }
  return buffer;
}

std::string joined(std::vector<std::string> texts) {
  std::string out;
  for (std::size_t i = 0; i < texts.size(); ++i) out += (i ? "," : "") + texts[i];
  return out;
}

}  // namespace

json readArgument(const Rule& rule, const Args& args, std::string_view field) {
  const json* value = args.optional(field);
  // An absent argument skips the check, and revive then gets a null pointer and supplies the
  // default.
  if (value) requireKind(rule, args, field, *value);
  return revive(rule, value);
}

std::string keyText(const Rule& rule, const json& value, bool booleanAsDigit) {
  // The type of the value is tested before the kind of the rule, so a default and a given value of
  // the same content give the same text. The digit form lets a row be written as 1 or 0 in its
  // key.
  if (value.is_boolean())
    return booleanAsDigit ? (value.get<bool>() ? "1" : "0") : (value.get<bool>() ? "true" : "false");
  if (value.is_number()) return decimal(value.get<double>());
  if (value.is_string()) return value.get<std::string>();
  if (rule.kind == RuleKind::IdSet) {
    // Any text as given: sorted, so the order ids were chosen in does not split a cache; else table order.
    auto ids = value.get<std::vector<std::string>>();
    // Sets with a table need no sorting, since idSet has already put them in table order.
    if (rule.allowed.empty()) std::sort(ids.begin(), ids.end());
    return joined(std::move(ids));
  }
  if (rule.kind == RuleKind::PairList) {
    auto pairs = value.get<std::vector<std::pair<std::string, std::string>>>();
    // Sorted by the first id alone, and stable: [[b, y], [a, x]] becomes "a=x,b=y", while two
    // pairs for the same first id keep their order. Lists that differ in which of the two comes
    // last therefore get different keys.
    std::stable_sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> texts;
    for (const auto& [first, second] : pairs) texts.push_back(first + "=" + second);
    return joined(std::move(texts));
  }
  // Reached by id maps and by the null of a nullable rule, which becomes the text null.
  return value.dump();
}

std::string_view keepText(std::string text) {
  // Operation holds views, so texts put together at run time need an owner that lives as long as
  // the program. A deque doesn't move its elements when it grows at the end; a vector would, and
  // views into short strings would dangle. Nothing is freed, so this suits registration and not
  // repeated calls.
  static std::deque<std::string> texts;
  return texts.emplace_back(std::move(text));
}

json revive(const Rule& rule, const json* stored) {
  // Stands in for a missing value, so that absent and stored null take the same path below.
  static const json absent;
  const json& value = stored ? *stored : absent;
  switch (rule.kind) {
    case RuleKind::Integer:
      return wholeNumberIn(rule, value, rule.numberDefault);
    case RuleKind::NullableXp:
      // Null is a value of its own here and is kept apart from 0; numbers are clamped like an
      // Integer.
      return value.is_number() ? wholeNumberIn(rule, value, 0) : json(nullptr);
    case RuleKind::Real:
      // Clamps without rounding, so a fraction survives. The bounds are those of the rule, not of
      // its input box: a level row, whose box ends at 99 but whose rule is unbounded, keeps a
      // stored 120.
      if (!value.is_number()) return numberJson(rule.numberDefault);
      if (value.get<double>() < rule.min) return numberJson(rule.min);
      if (value.get<double>() > rule.max) return numberJson(rule.max);
      return value;
    case RuleKind::Boolean:
      return value.is_boolean() ? value : json(rule.booleanDefault);
    case RuleKind::OneOf:
      return value.is_string() && isAllowed(rule.allowed, value.get_ref<const std::string&>()) ? value
                                                                                               : json(rule.textDefault);
    case RuleKind::NullableOneOf:
      return value.is_string() && isAllowed(rule.allowed, value.get_ref<const std::string&>()) ? value : json(nullptr);
    case RuleKind::NullableWholeNumber:
      // The limit makes the result fit an int, whichever sign it has. 12.5 or 3e9 gives null
      // instead of a nearby number.
      if (value.is_number() && value.get<double>() == std::floor(value.get<double>()) &&
          std::fabs(value.get<double>()) <= std::numeric_limits<int>::max())
        return numberJson(value.get<double>());
      return nullptr;
    case RuleKind::Text:
      return value.is_string() ? value : json(rule.textDefault);
    case RuleKind::IdSet:
      if (value.is_array()) {
        json ids = idSet(rule, value);
        // An empty result stands as a real choice of nothing unless the rule says otherwise. With
        // emptyReadsAsDefault set, a list whose ids are all unknown is empty after idSet and takes
        // the default as well.
        if (!ids.empty() || !rule.emptyReadsAsDefault) return ids;
      }
      // Reached when the value isn't an array or the empty list reads as the default. A rule
      // without a default function gives an empty set.
      return rule.defaultIds ? idArray(rule.defaultIds()) : json::array();
    case RuleKind::IdMap:
      // Maps and pair lists have no default of their own: a value of the wrong type reads as
      // empty.
      return value.is_object() ? idMap(rule, value) : json::object();
    case RuleKind::PairList:
      return value.is_array() ? pairList(value) : json::array();
  }
  return nullptr;
}

json ruleJson(const Rule& rule) {
  json out = {{"kind", kindName(rule.kind)}};
  switch (rule.kind) {
    case RuleKind::Integer:
    case RuleKind::NullableXp:
    case RuleKind::Real:
      out["min"] = boundJson(rule.min);
      out["max"] = boundJson(rule.max);
      break;
    case RuleKind::OneOf:
    case RuleKind::NullableOneOf:
      out["allowed"] = idArray(rule.allowed);
      break;
    case RuleKind::IdSet:
      // Null says that any text is taken as an id, which an empty array would turn into its
      // opposite.
      out["allowed"] = rule.allowed.empty() ? json(nullptr) : idArray(rule.allowed);
      if (rule.emptyReadsAsDefault) out["emptyReadsAsDefault"] = true;
      break;
    case RuleKind::IdMap:
      out["keys"] = idArray(rule.allowed);
      // Describes the map's values as a small rule of their own, either a clamped integer or one
      // of a list, in the same form as a top-level rule.
      if (rule.valueIds.empty()) {
        out["values"] = {
            {"kind", kindName(RuleKind::Integer)}, {"min", boundJson(rule.min)}, {"max", boundJson(rule.max)}};
      } else {
        out["values"] = {{"kind", kindName(RuleKind::OneOf)}, {"allowed", idArray(rule.valueIds)}};
      }
      break;
    // Their kind says everything. They are listed instead of left to a default case, so that a
    // compiler can point out a new kind.
    case RuleKind::Boolean:
    case RuleKind::NullableWholeNumber:
    case RuleKind::Text:
    case RuleKind::PairList:
      break;
  }
  return out;
}

json inputJson(const Rule& rule) {
  std::optional<settings::InputBounds> bounds = rule.input;
  // True for a map of numbers, where the bounds apply to each value and not to the map.
  const bool counts = rule.kind == RuleKind::IdMap && rule.valueIds.empty();
  // Bounds set on the rule win. Without them, whole-number kinds fall back on the limits they are
  // clamped to.
  if (!bounds && (rule.kind == RuleKind::Integer || rule.kind == RuleKind::NullableXp || counts)) {
    bounds = settings::InputBounds{rule.min, rule.max, true};
  }
  // A Real without its own box gets one when both limits are finite, as for sessionHours.
  // Fractions stay allowed.
  if (!bounds && rule.kind == RuleKind::Real && std::isfinite(rule.min) && std::isfinite(rule.max)) {
    bounds = settings::InputBounds{rule.min, rule.max, false};
  }
  // No box at all: the rule takes no number, or its limits are open and it names no bounds.
  if (!bounds) return nullptr;
  return {{"min", numberJson(bounds->min)}, {"max", numberJson(bounds->max)}, {"whole", bounds->whole}};
}

std::string_view tableId(std::span<const std::string_view> ids, const json& text) {
  const auto found = std::find(ids.begin(), ids.end(), text.get_ref<const std::string&>());
  // The view returned points into the table, not into the JSON text, so it stays valid after that
  // value is gone. Text the table lacks gives the first id, which means ids must not be empty, and
  // text must hold a string.
  return found != ids.end() ? *found : ids.front();
}

void failUnknownField(const std::string& key, std::span<const std::string_view> fields) {
  std::string expected;
  for (auto field : fields) expected += (expected.empty() ? "" : ", ") + std::string(field);
  throw ArgumentError("unknown field \"" + key + "\" (expected one of: " + expected + ")");
}

}  // namespace settings_json

void addSettingsTableOperations(Registry& registry, std::string_view skill, std::string_view title, Handler fields,
                                Handler defaults, Handler revive) {
  using settings_json::keepText;
  // With the skill "herblore" the names become herblore.settingsFields, herblore.defaultSettings
  // and herblore.reviveSettings. The joined strings are temporaries, so they go through keepText
  // before an Operation keeps a view of them.
  const std::string prefix(skill), name(title);
  registry.add({keepText(prefix + ".settingsFields"),
                keepText("every " + name + " setting with its storage key, default, load rule and input bounds: {}"),
                fields});
  registry.add({keepText(prefix + ".defaultSettings"), keepText("the " + name + " settings' defaults: {}"), defaults});
  registry.add({keepText(prefix + ".reviveSettings"),
                keepText(name + " settings passed through their load rules (a value that does not fit takes its "
                                "default): {settings...}"),
                revive});
}

}  // namespace harthwick::dispatch
