// The Woodcutting settings as rows ("woodcutting:v1:" keys), validated on load.
#pragma once

#include "harthwick/woodcutting/settings.hpp"
#include "settings_json.hpp"

namespace harthwick::dispatch {

namespace woodcutting_rows {

using woodcutting::WoodcuttingSettings;
using W = WoodcuttingSettings;

// A row ties together a field name, its storage key, the rule a loaded value must meet and the
// member that receives it. The shared level and target rows come first, then the five Woodcutting
// ones. Changing a key string cuts the field off from values stored under the old key. Here
// inGuild falls back to true, whereas the `options` object of the rate operations reads a missing
// inGuild as false.
inline constexpr auto ROWS =
    joinRows(levelsAndTargetRows<W>("woodcutting:v1:level", "woodcutting:v1:xp", "woodcutting:v1:xpMode",
                                    "woodcutting:v1:target"),
             std::to_array<SettingRow<W>>({
                 {"axe", "woodcutting:v1:axe",
                  settings::oneOf(woodcutting::WOODCUTTING_AXE_IDS, woodcutting::AXE_DEFAULT), member<&W::axe>()},
                 {"inGuild", "woodcutting:v1:inGuild", settings::boolean(true), member<&W::inGuild>()},
                 {"lumberjackOutfit", "woodcutting:v1:lumberjackOutfit", settings::boolean(false),
                  member<&W::lumberjackOutfit>()},
                 {"fellingAxeRations", "woodcutting:v1:fellingAxeRations", settings::boolean(false),
                  member<&W::fellingAxeRations>()},
                 {"gatherQuantity", "woodcutting:v1:gatherQuantity",
                  settings::integer(woodcutting::GATHER_QUANTITY_MIN, woodcutting::GATHER_QUANTITY_MAX,
                                    woodcutting::GATHER_QUANTITY_DEFAULT),
                  member<&W::gatherQuantity>()},
             }));

}  // namespace woodcutting_rows

// Used both as an ordinary argument and as a template argument when the operations are registered,
// so it has to stay a compile-time constant.
inline constexpr SettingsTable<woodcutting::WoodcuttingSettings> WOODCUTTING_SETTINGS{
    .skill = "woodcutting", .title = "Woodcutting", .rows = woodcutting_rows::ROWS};

}  // namespace harthwick::dispatch
