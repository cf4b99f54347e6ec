#include "registry.hpp"

namespace harthwick::dispatch {

void addSmithingOperations(Registry& /*registry*/) {}

}  // namespace harthwick::dispatch
