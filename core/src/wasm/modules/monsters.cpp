// The monster farming page's WebAssembly module: it also needs the Herblore tables.
#include "dispatch/registry.hpp"

namespace harthwick::dispatch {

void addModuleOperations(Registry& registry) {
  addXpOperations(registry);
  addHerbloreOperations(registry);
  addMonsterOperations(registry);
}

}  // namespace harthwick::dispatch
