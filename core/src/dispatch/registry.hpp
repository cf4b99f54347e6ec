// The table of operations. Each skill adds its own in its *_operations.cpp.
#pragma once

#include <string_view>
#include <vector>

#include "args.hpp"

namespace harthwick::dispatch {

// Reads its arguments (throwing ArgumentError on bad input) and returns the result.
using Handler = json (*)(const json& arguments);

struct Operation {
  std::string_view name;
  std::string_view summary;
  Handler run;
};

class Registry {
 public:
  void add(Operation operation);
  const Operation* find(std::string_view name) const;
  const std::vector<Operation>& all() const { return operations_; }

 private:
  std::vector<Operation> operations_;  // sorted by name
};

const Registry& registry();

// Runs one operation on parsed arguments; throws ArgumentError for bad input.
json callJson(std::string_view operation, const json& arguments);

// Adds the operations of this build: all_operations.cpp natively; in the pages'
// builds, a source per WebAssembly module that the build generates from
// core/wasm-modules.json.
void addModuleOperations(Registry& registry);

void addXpOperations(Registry& registry);
void addHerbloreOperations(Registry& registry);
void addMonsterOperations(Registry& registry);
void addSmithingOperations(Registry& registry);
void addWoodcuttingOperations(Registry& registry);
// The axe table and resolver alone, for the Fletching pages' axe choice.
void addWoodcuttingAxeOperations(Registry& registry);
void addFletchingOperations(Registry& registry);
// Shared links and the backup file of every skill's settings (`settings.*`).
void addSettingsOperations(Registry& registry);

}  // namespace harthwick::dispatch
