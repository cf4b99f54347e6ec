/*
 * Derives the Fletching figures from the saved settings: XP in effect, level, axe, and the full
 * Vale Totems plan. XP is the starting point, since the level is worked out from it and the target
 * test from the level. The plan then combines these with one row for each totem log.
 */
#include "harthwick/fletching/settings.hpp"

namespace harthwick::fletching {

double effectiveFletchingXp(const FletchingSettings& settings) { return settings::effectiveXp(settings.levels); }

int currentFletchingLevel(const FletchingSettings& settings) { return xp::levelForXp(effectiveFletchingXp(settings)); }

bool fletchingTargetReached(const FletchingSettings& settings) {
  return currentFletchingLevel(settings) >= settings.levels.targetLevel;
}

std::string_view effectiveFletchingAxeId(const FletchingSettings& settings) {
  return woodcutting::resolveEffectiveWoodcuttingAxe(settings.woodcuttingLevel, settings.axe);
}

ValeTotemRateOptions valeTotemRateOptions(const FletchingSettings& settings) {
  ValeTotemRateOptions options;
  options.woodcuttingLevel = settings.woodcuttingLevel;
  // The chosen axe is passed on as it is; the rate calculation works out the usable one itself.
  options.axe = settings.axe;
  options.logBasket = settings.logBasket;
  options.fletchingKnife = settings.fletchingKnife;
  // Affects the banked rates alone, as the self-sufficient rates count decorations whatever this
  // setting says.
  options.bankedDecorations = settings.fletchDecorations;
  return options;
}

ValeTotemsPlan valeTotemsPlan(const FletchingSettings& settings) {
  ValeTotemsPlan plan;
  plan.currentXp = effectiveFletchingXp(settings);
  plan.currentLevel = xp::levelForXp(plan.currentXp);
  plan.targetReached = plan.currentLevel >= settings.levels.targetLevel;
  plan.effectiveAxe = effectiveFletchingAxeId(settings);
  const ValeTotemRateOptions options = valeTotemRateOptions(settings);
  for (std::size_t i = 0; i < VALE_TOTEM_LOGS.size(); ++i) {
    // Row i belongs to log i, so plan.rows needs room for as many entries as VALE_TOTEM_LOGS has.
    plan.rows[i] = valeTotemsPlanRow(VALE_TOTEM_LOGS[i], plan.currentXp, settings.levels.targetLevel, options);
  }
  return plan;
}

}  // namespace harthwick::fletching
