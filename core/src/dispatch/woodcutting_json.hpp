// JSON in and out for the Woodcutting and Fletching operations: lenient model
// inputs and the records the models return.
#pragma once

#include <span>
#include <string_view>

#include "args.hpp"
#include "harthwick/fletching/settings.hpp"
#include "harthwick/woodcutting/plans.hpp"

namespace harthwick::dispatch::woodcutting_json {

// A model input: the number when the field holds one, else NaN (the model's
// "not a number", which takes the model's fallback). Absent counts as not a number.
double lenientNumber(const Args& args, std::string_view key);

// One of `ids`, or an error listing them.
std::string_view oneOfIds(const Args& args, std::string_view key, std::span<const std::string_view> ids);

json axeJson(const woodcutting::WoodcuttingAxe& axe);
json treeJson(const woodcutting::WoodcuttingTree& tree);
json treeRatesJson(const woodcutting::WoodcuttingTreeRates& rates);
json gatherJson(const woodcutting::WoodcuttingGatherResult& gather);
json targetJson(const woodcutting::WoodcuttingTargetResult& target);

json valeTotemLogJson(const fletching::ValeTotemLog& log);
json valeTotemRatesJson(const fletching::ValeTotemRates& rates);

template <typename T>
json orNull(const std::optional<T>& value) {
  return value ? json(*value) : json(nullptr);
}

}  // namespace harthwick::dispatch::woodcutting_json
