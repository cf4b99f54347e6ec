// The Smithing settings as rows ("gf:v1:" and "bf:v1:" keys), validated on load.
#pragma once

#include "harthwick/smithing/settings.hpp"
#include "settings_json.hpp"

namespace harthwick::dispatch {

namespace smithing_rows {

using smithing::SmithingSettings;
using S = SmithingSettings;

using settings::idsOf;

// The id lists are taken from the model's tables at compile time, so the rules below accept
// exactly the ids those tables hold. An entry added to a table becomes a valid setting without a
// change here.
inline constexpr auto UNLOCK_IDS = idsOf<smithing::UNLOCKS>();
inline constexpr auto ALLOY_IDS = idsOf<smithing::ALLOYS>();
inline constexpr auto BAR_IDS = idsOf<smithing::BLAST_FURNACE_BARS>();

// These four settings are not plain members to copy: the struct holds unlocks as a set, and
// selections and the bar as pointers to table entries, while JSON carries ids. Each therefore has
// its own function with the signature a row expects, declared ahead of ROWS so that the table can
// name it.
void storeUnlocks(S& settings, const json& revived, const settings::Rule& rule);
void storeOwnedBars(S& settings, const json& revived, const settings::Rule& rule);
void storeSelections(S& settings, const json& revived, const settings::Rule& rule);
void storeBar(S& settings, const json& revived, const settings::Rule& rule);

// Each row ties a settings field to its storage key, its load rule and the way the loaded value is
// stored. Stored settings, links and backups are all keyed by the storage key, so renaming one
// cuts off the values saved under the old name. The defaults in the rules matter too: links carry
// only values away from them, so changing a default changes what an existing link means.
inline constexpr auto ROWS = joinRows(
    levelsAndTargetRows<S>("gf:v1:level", "gf:v1:xp", "gf:v1:xpMode", "gf:v1:target"),
    std::to_array<SettingRow<S>>({
        {"mouldPreset", "gf:v1:mouldPreset", settings::oneOf(smithing::MOULD_PRESET_IDS, "default"),
         member<&S::mouldPreset>()},
        {"customMouldScore", "gf:v1:mouldCustom",
         settings::integer(smithing::MOULD_SCORE_MIN, smithing::MOULD_SCORE_MAX, 0), member<&S::customMouldScore>()},
        {"mistakes", "gf:v1:mistakes", settings::integer(0, smithing::MISTAKES_MAX, 0), member<&S::mistakes>()},
        {"grog", "gf:v1:grog", settings::boolean(false), member<&S::grog>()},
        {"unlocks", "gf:v1:unlocks", settings::idSet(UNLOCK_IDS), storeUnlocks},
        {"includeTierC", "gf:v1:tierC", settings::boolean(false), member<&S::includeTierC>()},
        {"ownedBars", "gf:v1:ownedBars", settings::idCountMap(smithing::METAL_IDS, 0, smithing::OWNED_BARS_MAX),
         storeOwnedBars},
        {"selections", "gf:v1:selections", settings::idMap(smithing::BAND_KEYS, ALLOY_IDS), storeSelections},
        {"sortBy", "gf:v1:sort", settings::oneOf(smithing::SORT_IDS, "netGp"), member<&S::sortBy>()},
        {"secondsPerVisit", "gf:v1:secsPerVisit",
         settings::integer(smithing::SECONDS_PER_VISIT_MIN, smithing::SECONDS_PER_VISIT_MAX,
                           smithing::SECONDS_PER_VISIT),
         member<&S::secondsPerVisit>()},
        {"blastFurnacePenalty", "bf:v1:penalty",
         settings::integer(smithing::PENALTY_MIN, smithing::PENALTY_MAX, smithing::DEFAULT_PENALTY),
         member<&S::blastFurnacePenalty>()},
        {"blastFurnaceCoalBag", "bf:v1:coalBag", settings::boolean(false), member<&S::blastFurnaceCoalBag>()},
        {"blastFurnaceGauntlets", "bf:v1:gauntlets", settings::boolean(false), member<&S::blastFurnaceGauntlets>()},
        {"blastFurnaceCharos", "bf:v1:charos", settings::boolean(false), member<&S::blastFurnaceCharos>()},
        {"blastFurnaceBar", "bf:v1:bar", settings::nullableOneOf(BAR_IDS), storeBar},
    }));

}  // namespace smithing_rows

// The one table that the data, settings and rows operations all share. The skill name is also the
// section written into shared links, so changing it would stop earlier links from finding their
// section.
inline constexpr SettingsTable<smithing::SmithingSettings> SMITHING_SETTINGS{
    .skill = "smithing", .title = "Smithing", .rows = smithing_rows::ROWS};

}  // namespace harthwick::dispatch
