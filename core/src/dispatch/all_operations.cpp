// Every operation: the native library (CLI, tests, benchmarks, fuzzers) and the
// full WebAssembly core.
#include "registry.hpp"

namespace harthwick::dispatch {

void addModuleOperations(Registry& registry) {
  addXpOperations(registry);
  addHerbloreOperations(registry);
  addMonsterOperations(registry);
  addSmithingOperations(registry);
  addWoodcuttingOperations(registry);
  addFletchingOperations(registry);
  addSettingsOperations(registry);
}

}  // namespace harthwick::dispatch
