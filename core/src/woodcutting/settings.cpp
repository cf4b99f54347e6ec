/*
 * Derives level, usable axe and rate options from the woodcutting settings. The level comes from
 * the effective XP, and the other answers build on it.
 */
#include "harthwick/woodcutting/settings.hpp"

namespace harthwick::woodcutting {

double effectiveWoodcuttingXp(const WoodcuttingSettings& settings) { return settings::effectiveXp(settings.levels); }

int currentWoodcuttingLevel(const WoodcuttingSettings& settings) {
  return xp::levelForXp(effectiveWoodcuttingXp(settings));
}

std::string_view effectiveWoodcuttingAxeId(const WoodcuttingSettings& settings) {
  return resolveEffectiveWoodcuttingAxe(currentWoodcuttingLevel(settings), settings.axe);
}

bool woodcuttingTargetReached(const WoodcuttingSettings& settings) {
  return currentWoodcuttingLevel(settings) >= settings.levels.targetLevel;
}

WoodcuttingRateOptions woodcuttingRateOptions(const WoodcuttingSettings& settings) {
  WoodcuttingRateOptions options;
  // The level goes in without the guild boost, which the rate model adds itself.
  options.woodcuttingLevel = currentWoodcuttingLevel(settings);
  // The chosen axe, not the usable one: the rate model steps it down by level.
  options.axe = settings.axe;
  options.inGuild = settings.inGuild;
  options.lumberjackOutfit = settings.lumberjackOutfit;
  options.fellingAxeRations = settings.fellingAxeRations;
  return options;
}

}  // namespace harthwick::woodcutting
