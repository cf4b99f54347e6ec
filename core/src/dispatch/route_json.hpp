// The route to the target level as JSON (`herblore.route`).
#pragma once

#include "args.hpp"
#include "harthwick/herblore/route.hpp"

namespace harthwick::dispatch {

json routeJson(const herblore::HerbloreRoute& route);

}  // namespace harthwick::dispatch
