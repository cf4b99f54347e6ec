#include "registry.hpp"

namespace harthwick::dispatch {

void addWoodcuttingOperations(Registry& /*registry*/) {}

}  // namespace harthwick::dispatch
