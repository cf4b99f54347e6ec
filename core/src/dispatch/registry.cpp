/*
 * Keeps the operations in a list sorted by name and runs them. callJson works on parsed JSON and
 * lets exceptions through. call is the text entrance: it parses the arguments, goes through
 * callJson, tidies whole numbers and turns exceptions into a failed Outcome with a one-line
 * message. Both use the one registry, which is built on first use.
 */
#include "registry.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "harthwick/dispatch.hpp"

namespace harthwick::dispatch {

void Registry::add(Operation operation) {
  // lower_bound gives the first place whose name is not smaller, which is both where a duplicate
  // would stand and where the new entry keeps the order that find depends on.
  auto at = std::lower_bound(operations_.begin(), operations_.end(), operation.name,
                             [](const Operation& op, std::string_view name) { return op.name < name; });
  if (at != operations_.end() && at->name == operation.name) {
    throw std::logic_error("operation registered twice: " + std::string(operation.name));
  }
  operations_.insert(at, operation);
}

const Operation* Registry::find(std::string_view name) const {
  auto at = std::lower_bound(operations_.begin(), operations_.end(), name,
                             [](const Operation& op, std::string_view n) { return op.name < n; });
  // The pointer goes into the vector, so a later add may invalidate it. The shared registry is
  // const once built, which keeps pointers from it valid.
  return at != operations_.end() && at->name == name ? &*at : nullptr;
}

const Registry& registry() {
  static const Registry instance = [] {
    Registry r;
    addModuleOperations(r);
    return r;
  }();
  return instance;
}

namespace {

// The number text of the parser's overflow message ("number overflow parsing '1e400'").
std::string overflowingNumber(const json::out_of_range& e) {
  const std::string_view what = e.what();
  const auto open = what.find('\'');
  const auto close = what.rfind('\'');
  // With no quote, or a single one, there is no number to cut out. With two, the text between the
  // first and the last is used, such as 1e400.
  if (open == std::string_view::npos || close <= open) return "out of range";
  constexpr std::size_t kShown = 40;  // the whole text of a long number would not fit a one-line message
  const auto number = what.substr(open + 1, close - open - 1);
  return number.size() <= kShown ? std::string(number) : std::string(number.substr(0, kShown)) + "...";
}

// A whole number prints the same whichever type the model computed it in: 14, not 14.0.
void printWholeNumbersAsIntegers(json& value) {
  constexpr double kExactIntegerLimit = 9007199254740992.0;  // 2^53: every whole double below is exact
  if (value.is_number_float()) {
    const double number = value.get<double>();
    // NaN fails the first test and infinity the second, so both stay floats, as does 0.5.
    if (std::trunc(number) == number && std::fabs(number) <= kExactIntegerLimit) {
      value = static_cast<std::int64_t>(number);
    }
  } else if (value.is_structured()) {
    for (auto& item : value) printWholeNumbersAsIntegers(item);
  }
}

}  // namespace

json callJson(std::string_view operation, const json& arguments) {
  const Operation* op = registry().find(operation);
  if (!op) throw ArgumentError("unknown operation \"" + std::string(operation) + "\" (see --list)");
  return op->run(arguments);
}

Outcome call(std::string_view operation, std::string_view argumentsJson) {
  const std::string name(operation);
  try {
    json arguments = json::object();
    // Empty or blank text counts as an empty object, so operations without arguments can be called
    // with nothing.
    if (argumentsJson.find_first_not_of(" \t\r\n") != std::string_view::npos) {
      try {
        arguments = json::parse(argumentsJson);
      } catch (const json::out_of_range& e) {
        return {false, name + ": arguments hold a number too large for a double (" + overflowingNumber(e) + ")"};
      } catch (const json::parse_error&) {
        return {false, name + ": arguments are not valid JSON"};
      }
    }
    json result = callJson(operation, arguments);
    printWholeNumbersAsIntegers(result);
    // Text that is not valid UTF-8 gets replacement characters; the default handler would throw
    // and lose the whole result.
    return {true, result.dump(-1, ' ', false, json::error_handler_t::replace)};
  } catch (const ArgumentError& e) {
    return {false, name + ": " + e.what()};
  } catch (const json::exception& e) {
    // Must stand before the std::exception handler, which would otherwise catch JSON errors too
    // and report them as internal.
    return {false, name + ": bad arguments (" + e.what() + ")"};
  } catch (const std::exception& e) {
    return {false, name + ": internal error (" + e.what() + ")"};
  }
}

std::vector<OperationInfo> operations() {
  std::vector<OperationInfo> out;
  for (const auto& op : registry().all()) out.push_back({op.name, op.summary});
  return out;
}

}  // namespace harthwick::dispatch
