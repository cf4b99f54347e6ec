/*
 * Turns the smithing settings into the values the models work with. The level is derived from the
 * effective XP, and the foreman's fee in turn from that level, so the three cannot disagree.
 */
#include "harthwick/smithing/settings.hpp"

#include "harthwick/xp.hpp"

namespace harthwick::smithing {

std::int64_t smithingCurrentXp(const SmithingSettings& settings) {
  return static_cast<std::int64_t>(settings::effectiveXp(settings.levels));
}

int currentSmithingLevel(const SmithingSettings& settings) {
  return xp::levelForXp(static_cast<double>(smithingCurrentXp(settings)));
}

int foremanGpPerHour(const SmithingSettings& settings) {
  // Checked first: from this level on the Charos setting makes no difference.
  if (currentSmithingLevel(settings) >= FOREMAN_FREE_LEVEL) return 0;
  return settings.blastFurnaceCharos ? FOREMAN_GP_PER_HOUR_CHAROS : FOREMAN_GP_PER_HOUR;
}

int mouldScoreOf(const SmithingSettings& settings) {
  switch (settings.mouldPreset) {
    case MouldPreset::Custom:
      return settings.customMouldScore;
    case MouldPreset::All:
      return MOULD_PRESET_ALL;
    case MouldPreset::Default:
      break;
  }
  // The default preset leaves the switch and ends here.
  return MOULD_PRESET_DEFAULT;
}

UnlockState unlockStateOf(const SmithingSettings& settings) { return {settings.unlocks, settings.includeTierC}; }

}  // namespace harthwick::smithing
