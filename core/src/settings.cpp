/*
 * Reduces a settings record to one XP figure, then derives the level and the target check from it.
 */
#include "harthwick/settings.hpp"

namespace harthwick::settings {

double effectiveXp(const LevelsAndTarget& levels) {
  // XP mode without an entered XP falls back to the level's threshold.
  if (levels.xpMode && levels.currentXp) return *levels.currentXp;
  return static_cast<double>(xp::xpForLevel(levels.currentLevel));
}

int effectiveLevel(const LevelsAndTarget& levels) { return xp::levelForXp(effectiveXp(levels)); }

bool targetReached(const LevelsAndTarget& levels) { return effectiveLevel(levels) >= levels.targetLevel; }

}  // namespace harthwick::settings
