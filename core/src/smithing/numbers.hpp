// Number rules shared by the smithing models.
#pragma once

#include <cmath>
#include <cstdint>

#include "harthwick/numbers.hpp"
#include "harthwick/xp.hpp"

namespace harthwick::smithing {

// Nearest integer, halves going up.
inline double roundHalfUp(double x) { return std::floor(x + 0.5); }

// Inputs are rounded down and limited with `xp::clampInteger`.
using xp::clampInteger;

// For values already limited to a range that fits.
inline std::int64_t toInt(double x) { return static_cast<std::int64_t>(finiteOrZero(x)); }

}  // namespace harthwick::smithing
