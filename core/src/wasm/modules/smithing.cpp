// The Smithing pages' WebAssembly module.
#include "dispatch/registry.hpp"

namespace harthwick::dispatch {

void addModuleOperations(Registry& registry) {
  addXpOperations(registry);
  addSmithingOperations(registry);
}

}  // namespace harthwick::dispatch
