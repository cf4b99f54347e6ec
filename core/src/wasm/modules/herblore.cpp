// The Herblore pages' WebAssembly module.
#include "dispatch/registry.hpp"

namespace harthwick::dispatch {

void addModuleOperations(Registry& registry) {
  addXpOperations(registry);
  addHerbloreOperations(registry);
}

}  // namespace harthwick::dispatch
