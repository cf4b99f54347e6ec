// The host extensions the page drives, each a group of bridge commands.
#pragma once

#include <string>

#include "bridge/bridge.hpp"

namespace harthwick::lib {

bridge::Extension appExtension();  // read-only application queries
// restart into `program`, the program file as it was found at start-up: after an update
// replaced it, the running process's own link names a deleted file.
bridge::Extension processExtension(std::string program);

}  // namespace harthwick::lib
