// Figures as the tables print them: rounded to a number of decimals.
#pragma once

#include <cmath>

namespace harthwick::test {

inline double shown(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return std::round(value * scale) / scale;
}

}  // namespace harthwick::test
