#include "registry.hpp"

#include <algorithm>
#include <string>

#include "harthwick/dispatch.hpp"

namespace harthwick::dispatch {

void Registry::add(Operation operation) {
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

json callJson(std::string_view operation, const json& arguments) {
  const Operation* op = registry().find(operation);
  if (!op) throw ArgumentError("unknown operation \"" + std::string(operation) + "\" (see --list)");
  return op->run(arguments);
}

Outcome call(std::string_view operation, std::string_view argumentsJson) {
  const std::string name(operation);
  try {
    json arguments = json::object();
    if (argumentsJson.find_first_not_of(" \t\r\n") != std::string_view::npos) {
      arguments = json::parse(argumentsJson, nullptr, /*allow_exceptions=*/false);
      if (arguments.is_discarded()) return {false, name + ": arguments are not valid JSON"};
    }
    json result = callJson(operation, arguments);
    return {true, result.dump(-1, ' ', false, json::error_handler_t::replace)};
  } catch (const ArgumentError& e) {
    return {false, name + ": " + e.what()};
  } catch (const json::exception& e) {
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
