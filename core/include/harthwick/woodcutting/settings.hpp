// The settings shared by both Woodcutting tools and what the tools derive
// from them (their storage keys and load rules are the dispatch layer's rows).
#pragma once

#include <string_view>

#include "harthwick/settings.hpp"
#include "harthwick/woodcutting/data.hpp"
#include "harthwick/woodcutting/rates.hpp"
#include "harthwick/xp.hpp"

namespace harthwick::woodcutting {

struct WoodcuttingSettings {
  settings::LevelsAndTarget levels{.currentLevel = WOODCUTTING_TRAINING_LEVEL_DEFAULT, .targetLevel = 99};
  std::string_view axe = AXE_DEFAULT;  // the chosen axe; the one used may be weaker
  bool inGuild = true;
  bool lumberjackOutfit = false;
  bool fellingAxeRations = false;
  int gatherQuantity = GATHER_QUANTITY_DEFAULT;
};

// `currentXp` in exact-XP mode when one was entered, else the XP of `currentLevel`.
double effectiveWoodcuttingXp(const WoodcuttingSettings& settings);
int currentWoodcuttingLevel(const WoodcuttingSettings& settings);
std::string_view effectiveWoodcuttingAxeId(const WoodcuttingSettings& settings);
bool woodcuttingTargetReached(const WoodcuttingSettings& settings);

// The options both tables pass to the rate model.
WoodcuttingRateOptions woodcuttingRateOptions(const WoodcuttingSettings& settings);

}  // namespace harthwick::woodcutting
