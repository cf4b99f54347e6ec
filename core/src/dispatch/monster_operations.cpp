#include "registry.hpp"

namespace harthwick::dispatch {

void addMonsterOperations(Registry& /*registry*/) {}

}  // namespace harthwick::dispatch
