// The two number rules every Woodcutting and Fletching model applies: inputs
// are clamped (or replaced by a fallback), and a non-finite result becomes 0.
#pragma once

#include <algorithm>
#include <cmath>

namespace harthwick::woodcutting {

// min(max, max(min, floor(value))) for a finite value; the fallback otherwise.
// Callers represent "not a number at all" (a string, a boolean) as NaN.
inline double clampInteger(double value, double min, double max, double fallback) {
  if (!std::isfinite(value)) return fallback;
  return std::min(max, std::max(min, std::floor(value)));
}

// The finite guard: NaN and infinities become 0.
inline double finiteOrZero(double value) { return std::isfinite(value) ? value : 0; }

}  // namespace harthwick::woodcutting
