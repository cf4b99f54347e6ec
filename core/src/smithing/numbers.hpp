// Number rules shared by the smithing models.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace harthwick::smithing {

// Nearest integer, halves going up.
inline double roundHalfUp(double x) { return std::floor(x + 0.5); }

// A result that is not finite becomes 0.
inline double finiteOr0(double x) { return std::isfinite(x) ? x : 0.0; }

// Rounded down and limited to lo..hi; a value that is not finite gives `fallback`.
inline double clampFloor(double x, double lo, double hi, double fallback) {
  if (!std::isfinite(x)) return fallback;
  return std::min(hi, std::max(lo, std::floor(x)));
}

// For values already limited to a range that fits.
inline std::int64_t toInt(double x) { return static_cast<std::int64_t>(finiteOr0(x)); }

}  // namespace harthwick::smithing
