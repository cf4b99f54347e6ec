// The Fletching settings (the Vale Totems tool's own levels, Woodcutting
// level and axe) and the plan built on them.
#pragma once

#include <array>
#include <string_view>

#include "harthwick/fletching/vale_totems.hpp"
#include "harthwick/settings.hpp"
#include "harthwick/woodcutting/data.hpp"
#include "harthwick/xp.hpp"

namespace harthwick::fletching {

inline constexpr std::array<std::string_view, 2> SUPPLY_MODE_IDS{"banked", "selfSufficient"};

struct FletchingSettings {
  settings::LevelsAndTarget levels{.currentLevel = 20, .targetLevel = 90};
  SupplyMode supplyMode = SupplyMode::Banked;
  int woodcuttingLevel = woodcutting::WOODCUTTING_LEVEL_DEFAULT;
  std::string_view axe = woodcutting::AXE_DEFAULT;
  bool logBasket = true;
  bool fletchingKnife = false;
  bool fletchDecorations = false;
};

double effectiveFletchingXp(const FletchingSettings& settings);
int currentFletchingLevel(const FletchingSettings& settings);
bool fletchingTargetReached(const FletchingSettings& settings);
// The axe the chop-during mode swings: the chosen one resolved down by the Woodcutting level.
std::string_view effectiveFletchingAxeId(const FletchingSettings& settings);

ValeTotemRateOptions valeTotemRateOptions(const FletchingSettings& settings);

struct ValeTotemsPlan {
  double currentXp = 0;  // the effective current Fletching XP
  int currentLevel = 1;
  bool targetReached = false;
  std::string_view effectiveAxe;
  // Both supply modes are in every row; the settings' mode only picks what the table shows.
  std::array<ValeTotemsPlanRow, VALE_TOTEM_LOGS.size()> rows;
};

ValeTotemsPlan valeTotemsPlan(const FletchingSettings& settings);

}  // namespace harthwick::fletching
