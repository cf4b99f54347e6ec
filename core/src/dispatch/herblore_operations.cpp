#include "registry.hpp"

namespace harthwick::dispatch {

void addHerbloreOperations(Registry& /*registry*/) {}

}  // namespace harthwick::dispatch
