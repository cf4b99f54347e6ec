// The number rule every Woodcutting and Fletching model applies to its results
// (its inputs go through `xp::clampInteger`): a non-finite result becomes 0.
#pragma once

#include <cmath>

namespace harthwick::woodcutting {

// The finite guard: NaN and infinities become 0.
inline double finiteOrZero(double value) { return std::isfinite(value) ? value : 0; }

}  // namespace harthwick::woodcutting
