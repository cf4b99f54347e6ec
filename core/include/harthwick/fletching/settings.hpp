// The Fletching settings (the Vale Totems tool's own levels, Woodcutting
// level and axe), their storage keys and load rules, and the plan built on them.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "harthwick/fletching/vale_totems.hpp"
#include "harthwick/settings.hpp"
#include "harthwick/woodcutting/data.hpp"
#include "harthwick/xp.hpp"

namespace harthwick::fletching {

inline constexpr std::array<std::string_view, 2> SUPPLY_MODE_IDS{"banked", "selfSufficient"};

struct FletchingSettings {
  int currentLevel = 20;
  std::optional<double> currentXp;
  bool xpMode = false;
  int targetLevel = 90;
  SupplyMode supplyMode = SupplyMode::Banked;
  int woodcuttingLevel = woodcutting::WOODCUTTING_LEVEL_DEFAULT;
  std::string_view axe = woodcutting::AXE_DEFAULT;
  bool logBasket = true;
  bool fletchingKnife = false;
  bool fletchDecorations = false;
};

inline constexpr std::array<settings::SettingField, 10> FLETCHING_SETTINGS_FIELDS{{
    settings::integerSetting("currentLevel", "fletching:v1:level", 1, xp::MAX_LEVEL, 20),
    settings::nullableXpSetting("currentXp", "fletching:v1:xp", xp::XP_INPUT_MAX),
    settings::booleanSetting("xpMode", "fletching:v1:xpMode", false),
    settings::integerSetting("targetLevel", "fletching:v1:target", 1, xp::MAX_LEVEL, 90),
    settings::oneOfSetting("supplyMode", "fletching:v1:supplyMode", SUPPLY_MODE_IDS, "banked"),
    settings::integerSetting("woodcuttingLevel", "fletching:v1:woodcuttingLevel", 1, xp::MAX_LEVEL,
                             woodcutting::WOODCUTTING_LEVEL_DEFAULT),
    settings::oneOfSetting("axe", "fletching:v1:axe", woodcutting::WOODCUTTING_AXE_IDS, woodcutting::AXE_DEFAULT),
    settings::booleanSetting("logBasket", "fletching:v1:logBasket", true),
    settings::booleanSetting("fletchingKnife", "fletching:v1:fletchingKnife", false),
    settings::booleanSetting("fletchDecorations", "fletching:v1:fletchDecorations", false),
}};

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
