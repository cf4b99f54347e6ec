/*
 * Wraps one JSON object so that an operation can read typed fields and report a bad one by its
 * full path. The constructor first rejects a value that is not an object and names outside
 * `allowed`. The typed readers then go through `value` or `has`, and both rest on `optional`,
 * where null counts as absent. The object is held by reference, so the JSON passed in must outlive
 * the Args.
 */
#include "args.hpp"

#include <algorithm>

namespace harthwick::dispatch {

namespace {
// Static because Args stores only a reference; a temporary empty object would be gone once the
// constructor returned.
const json& emptyObject() {
  static const json empty = json::object();
  return empty;
}
}  // namespace

const char* typeName(const json& value) {
  if (value.is_number()) return "number";
  return value.type_name();
}

Args::Args(const json& object, std::initializer_list<std::string_view> allowed, std::string path)
    : Args(object, std::span(allowed.begin(), allowed.size()), std::move(path)) {}

Args::Args(const json& object, std::span<const std::string_view> allowed, std::string path)
    : object_(object.is_null() ? emptyObject() : object), path_(std::move(path)) {
  if (!object_.is_object()) {
    // A nested path ends in a dot, which is cut off here: "options." is reported as field
    // "options".
    const std::string what = path_.empty() ? "arguments" : "field \"" + path_.substr(0, path_.size() - 1) + "\"";
    throw ArgumentError(what + " must be a JSON object, got " + typeName(object_));
  }
  for (const auto& [key, unused] : object_.items()) {
    if (std::find(allowed.begin(), allowed.end(), key) != allowed.end()) continue;
    std::string expected;
    for (auto name : allowed) expected += (expected.empty() ? "" : ", ") + std::string(name);
    throw ArgumentError(
        "unknown field \"" + fieldName(key) + "\"" +
        (expected.empty() ? " (this operation takes no fields)" : " (expected one of: " + expected + ")"));
  }
}

std::string Args::fieldName(std::string_view key) const { return path_ + std::string(key); }

void Args::fail(std::string_view key, std::string_view expected) const {
  const json* found = optional(key);
  throw ArgumentError("field \"" + fieldName(key) + "\" must be " + std::string(expected) + ", got " +
                      (found ? typeName(*found) : "nothing"));
}

bool Args::has(std::string_view key) const { return optional(key) != nullptr; }

// With {"axe": null} the fallback readers return their fallback, and the required ones throw
// "missing field".
const json* Args::optional(std::string_view key) const {
  auto it = object_.find(key);
  if (it == object_.end() || it->is_null()) return nullptr;
  return &*it;
}

const json& Args::value(std::string_view key) const {
  const json* found = optional(key);
  if (!found) throw ArgumentError("missing field \"" + fieldName(key) + "\"");
  return *found;
}

double Args::number(std::string_view key) const {
  const json& v = value(key);
  if (!v.is_number()) fail(key, "a number");
  return v.get<double>();
}

bool Args::boolean(std::string_view key) const {
  const json& v = value(key);
  if (!v.is_boolean()) fail(key, "true or false");
  return v.get<bool>();
}

std::string Args::string(std::string_view key) const {
  const json& v = value(key);
  if (!v.is_string()) fail(key, "a string");
  return v.get<std::string>();
}

// The fallback covers only an absent or null field; a value of the wrong type still throws.
double Args::number(std::string_view key, double fallback) const { return has(key) ? number(key) : fallback; }

bool Args::boolean(std::string_view key, bool fallback) const { return has(key) ? boolean(key) : fallback; }

std::string Args::string(std::string_view key, std::string_view fallback) const {
  return has(key) ? string(key) : std::string(fallback);
}

// One item that is not a string fails the whole field, and an empty array gives an empty list, not
// the fallback.
std::vector<std::string> Args::strings(std::string_view key, std::vector<std::string> fallback) const {
  const json* v = optional(key);
  if (!v) return fallback;
  if (!v->is_array()) fail(key, "an array of strings");
  std::vector<std::string> out;
  out.reserve(v->size());
  for (const auto& item : *v) {
    if (!item.is_string()) fail(key, "an array of strings");
    out.push_back(item.get<std::string>());
  }
  return out;
}

// The dot added here makes a nested error read "options.axe". The result refers to the child
// inside this object's JSON, without a copy.
Args Args::object(std::string_view key, std::initializer_list<std::string_view> allowed) const {
  const json* v = optional(key);
  return Args(v ? *v : emptyObject(), allowed, fieldName(key) + ".");
}

}  // namespace harthwick::dispatch
