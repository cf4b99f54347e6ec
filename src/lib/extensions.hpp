// The host extensions the page drives, each a group of bridge commands.
#pragma once

#include "bridge/bridge.hpp"

namespace harthwick::lib {

bridge::Extension appExtension();      // read-only application queries
bridge::Extension processExtension();  // restart

}  // namespace harthwick::lib
