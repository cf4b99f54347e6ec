// Number rules shared by the smithing models.
#pragma once

#include <cmath>
#include <cstdint>

#include "harthwick/xp.hpp"

namespace harthwick::smithing {

// Nearest integer, halves going up.
inline double roundHalfUp(double x) { return std::floor(x + 0.5); }

// A result that is not finite becomes 0.
inline double finiteOr0(double x) { return std::isfinite(x) ? x : 0.0; }

// Inputs are rounded down and limited with `xp::clampInteger`.
using xp::clampInteger;

// For values already limited to a range that fits.
inline std::int64_t toInt(double x) { return static_cast<std::int64_t>(finiteOr0(x)); }

}  // namespace harthwick::smithing
