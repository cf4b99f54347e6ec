// The number rule every model applies to its results: a result that is not
// finite becomes 0.
#pragma once

#include <cmath>

namespace harthwick {

inline double finiteOrZero(double value) { return std::isfinite(value) ? value : 0; }

}  // namespace harthwick
