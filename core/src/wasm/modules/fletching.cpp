// The Fletching pages' WebAssembly module.
#include "dispatch/registry.hpp"

namespace harthwick::dispatch {

void addModuleOperations(Registry& registry) {
  addXpOperations(registry);
  addFletchingOperations(registry);
  addWoodcuttingAxeOperations(registry);
}

}  // namespace harthwick::dispatch
