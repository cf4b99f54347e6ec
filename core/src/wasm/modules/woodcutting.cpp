// The Woodcutting pages' WebAssembly module.
#include "dispatch/registry.hpp"

namespace harthwick::dispatch {

void addModuleOperations(Registry& registry) {
  addXpOperations(registry);
  addWoodcuttingOperations(registry);
}

}  // namespace harthwick::dispatch
