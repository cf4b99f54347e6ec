// Reading operation arguments: typed field access with errors that name the field.
#pragma once

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace harthwick::dispatch {

using json = nlohmann::json;

// Bad arguments; the message names the field and what was expected.
class ArgumentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A view of one JSON object whose fields must all be among `allowed`.
// `path` prefixes field names in messages (for nested objects: "settings.").
class Args {
 public:
  Args(const json& object, std::initializer_list<std::string_view> allowed, std::string path = "");
  Args(const json& object, std::span<const std::string_view> allowed, std::string path = "");

  bool has(std::string_view key) const;

  // Required fields.
  double number(std::string_view key) const;
  bool boolean(std::string_view key) const;
  std::string string(std::string_view key) const;
  const json& value(std::string_view key) const;

  // Optional fields: the fallback when absent or null.
  double number(std::string_view key, double fallback) const;
  bool boolean(std::string_view key, bool fallback) const;
  std::string string(std::string_view key, std::string_view fallback) const;
  std::vector<std::string> strings(std::string_view key, std::vector<std::string> fallback) const;
  const json* optional(std::string_view key) const;

  // A nested object field, checked against its own allowed names; absent or null reads as {}.
  Args object(std::string_view key, std::initializer_list<std::string_view> allowed) const;

  std::string fieldName(std::string_view key) const;
  [[noreturn]] void fail(std::string_view key, std::string_view expected) const;

 private:
  const json& object_;
  std::string path_;
};

const char* typeName(const json& value);

}  // namespace harthwick::dispatch
