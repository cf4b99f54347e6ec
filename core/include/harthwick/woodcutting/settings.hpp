// The settings shared by both Woodcutting tools, their storage keys and load
// rules, and what the tools derive from them.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "harthwick/settings.hpp"
#include "harthwick/woodcutting/data.hpp"
#include "harthwick/woodcutting/rates.hpp"
#include "harthwick/xp.hpp"

namespace harthwick::woodcutting {

struct WoodcuttingSettings {
  int currentLevel = WOODCUTTING_TRAINING_LEVEL_DEFAULT;
  std::optional<double> currentXp;  // exact XP, when one was entered
  bool xpMode = false;
  int targetLevel = 99;
  std::string_view axe = AXE_DEFAULT;  // the chosen axe; the one used may be weaker
  bool inGuild = true;
  bool lumberjackOutfit = false;
  bool fellingAxeRations = false;
  int gatherQuantity = GATHER_QUANTITY_DEFAULT;
};

using settings::booleanSetting;
using settings::integerSetting;
using settings::nullableXpSetting;
using settings::oneOfSetting;

inline constexpr std::array<settings::SettingField, 9> WOODCUTTING_SETTINGS_FIELDS{{
    integerSetting("currentLevel", "woodcutting:v1:level", 1, xp::MAX_LEVEL, WOODCUTTING_TRAINING_LEVEL_DEFAULT),
    nullableXpSetting("currentXp", "woodcutting:v1:xp", xp::XP_INPUT_MAX),
    booleanSetting("xpMode", "woodcutting:v1:xpMode", false),
    integerSetting("targetLevel", "woodcutting:v1:target", 1, xp::MAX_LEVEL, 99),
    oneOfSetting("axe", "woodcutting:v1:axe", WOODCUTTING_AXE_IDS, AXE_DEFAULT),
    booleanSetting("inGuild", "woodcutting:v1:inGuild", true),
    booleanSetting("lumberjackOutfit", "woodcutting:v1:lumberjackOutfit", false),
    booleanSetting("fellingAxeRations", "woodcutting:v1:fellingAxeRations", false),
    integerSetting("gatherQuantity", "woodcutting:v1:gatherQuantity", GATHER_QUANTITY_MIN, GATHER_QUANTITY_MAX,
                   GATHER_QUANTITY_DEFAULT),
}};

// `currentXp` in exact-XP mode when one was entered, else the XP of `currentLevel`.
double effectiveWoodcuttingXp(const WoodcuttingSettings& settings);
int currentWoodcuttingLevel(const WoodcuttingSettings& settings);
std::string_view effectiveWoodcuttingAxeId(const WoodcuttingSettings& settings);
bool woodcuttingTargetReached(const WoodcuttingSettings& settings);

// The options both tables pass to the rate model.
WoodcuttingRateOptions woodcuttingRateOptions(const WoodcuttingSettings& settings);

}  // namespace harthwick::woodcutting
