/*
 * Finds the axe usable at a level by walking down the axe table from the requested one, or from
 * the default when the id is unknown.
 */
#include "harthwick/woodcutting/data.hpp"

#include "harthwick/xp.hpp"

namespace harthwick::woodcutting {

std::string_view resolveEffectiveWoodcuttingAxe(double level, std::string_view axeId) {
  const double usedLevel = xp::clampInteger(level, 1, 99, WOODCUTTING_LEVEL_DEFAULT);
  const auto start = woodcuttingAxeIndex(axeId).value_or(*woodcuttingAxeIndex(AXE_DEFAULT));
  // The test lowers i before the body runs, so the unsigned index covers start down to 0 without
  // wrapping.
  for (std::size_t i = start + 1; i-- > 0;) {
    if (WOODCUTTING_AXES[i].woodcuttingLevel <= usedLevel) return WOODCUTTING_AXES[i].id;
  }
  return WOODCUTTING_AXES.front().id;
}

}  // namespace harthwick::woodcutting
