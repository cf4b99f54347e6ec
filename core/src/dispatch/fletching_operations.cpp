#include "registry.hpp"

namespace harthwick::dispatch {

void addFletchingOperations(Registry& /*registry*/) {}

}  // namespace harthwick::dispatch
