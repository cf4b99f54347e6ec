// The Fletching settings as rows ("fletching:v1:" keys), validated on load.
#pragma once

#include "harthwick/fletching/settings.hpp"
#include "settings_json.hpp"

namespace harthwick::dispatch {

namespace fletching_rows {

using fletching::FletchingSettings;
using F = FletchingSettings;

// The shared level, XP, XP mode and target rows come first, then those special to Fletching. Each
// of the latter ties a field name and storage key to a load rule with its default and to the
// member it fills. A renamed key would no longer match values stored under the old one.
// `std::to_array` counts the rows itself, so adding one needs no size.
inline constexpr auto ROWS = joinRows(
    levelsAndTargetRows<F>("fletching:v1:level", "fletching:v1:xp", "fletching:v1:xpMode", "fletching:v1:target"),
    std::to_array<SettingRow<F>>({
        {"supplyMode", "fletching:v1:supplyMode", settings::oneOf(fletching::SUPPLY_MODE_IDS, "banked"),
         member<&F::supplyMode>()},
        {"woodcuttingLevel", "fletching:v1:woodcuttingLevel", settings::level(woodcutting::WOODCUTTING_LEVEL_DEFAULT),
         member<&F::woodcuttingLevel>()},
        {"axe", "fletching:v1:axe", settings::oneOf(woodcutting::WOODCUTTING_AXE_IDS, woodcutting::AXE_DEFAULT),
         member<&F::axe>()},
        {"logBasket", "fletching:v1:logBasket", settings::boolean(true), member<&F::logBasket>()},
        {"fletchingKnife", "fletching:v1:fletchingKnife", settings::boolean(false), member<&F::fletchingKnife>()},
        {"fletchDecorations", "fletching:v1:fletchDecorations", settings::boolean(false),
         member<&F::fletchDecorations>()},
    }));

}  // namespace fletching_rows

// Being constexpr lets the operations pass this table as a template argument.
inline constexpr SettingsTable<fletching::FletchingSettings> FLETCHING_SETTINGS{
    .skill = "fletching", .title = "Fletching", .rows = fletching_rows::ROWS};

}  // namespace harthwick::dispatch
