// The Herblore settings as rows ("hc:" keys, the Monster XP tool's two
// included). Stored values are kept as they are; the rules give what the
// calculations read.
#pragma once

#include "harthwick/herblore/compute.hpp"
#include "settings_json.hpp"

namespace harthwick::dispatch {

namespace herblore_rows {

using herblore::HerbloreSettings;
using H = HerbloreSettings;

// A typed level is held to 1..99 and keeps its fraction; a stored one is read as it is.
inline constexpr settings::InputBounds LEVEL_BOX{1, xp::MAX_LEVEL, false};
inline constexpr settings::InputBounds KILLS_PER_HOUR_BOX{0, herblore::KILLS_PER_HOUR_MAX, false};

inline constexpr auto HERB_PATCH_IDS = [] {
  std::array<std::string_view, herblore::HERB_PATCH_COUNT> ids{};
  for (std::size_t i = 0; i < ids.size(); ++i) ids[i] = herblore::HERB_PATCHES[i].id;
  return ids;
}();
inline std::vector<std::string_view> allHerbPatchIds() { return {HERB_PATCH_IDS.begin(), HERB_PATCH_IDS.end()}; }

void storeEnabledPotions(H& settings, const json& revived, const settings::Rule& rule);
void storeOverrides(H& settings, const json& revived, const settings::Rule& rule);
void storeHerbPatches(H& settings, const json& revived, const settings::Rule& rule);

inline constexpr auto ROWS = std::to_array<SettingRow<H>>({
    {"bankText", "hc:paste", settings::text(""), member<&H::bankText>()},
    {"farmingLevel", "hc:farming", settings::real(-settings::UNBOUNDED, settings::UNBOUNDED, 99, LEVEL_BOX),
     member<&H::farmingLevel>()},
    {"herbloreLevel", "hc:herblore", settings::real(-settings::UNBOUNDED, settings::UNBOUNDED, 99, LEVEL_BOX),
     member<&H::herbloreLevel>()},
    {"targetLevel", "hc:target", settings::real(-settings::UNBOUNDED, settings::UNBOUNDED, 99, LEVEL_BOX),
     member<&H::targetLevel>()},
    {"gateByLevel", "hc:gate", settings::boolean(false), member<&H::gateByLevel>()},
    {"compost", "hc:compost", settings::oneOf(herblore::COMPOST_KEYS, "ultracompost"), member<&H::compost>()},
    {"magicSecateurs", "hc:secateurs", settings::boolean(true), member<&H::magicSecateurs>()},
    {"enabledPotionIds", "hc:enabled", settings::idSet({}, herblore::defaultEnabledPotionIds), storeEnabledPotions},
    {"overrides", "hc:overrides", settings::pairList(), storeOverrides},
    {"monsterId", "hc:monsterId", settings::nullableWholeNumber(), member<&H::monsterId>()},
    {"killsPerHour", "hc:kph",
     settings::real(-settings::UNBOUNDED, settings::UNBOUNDED, herblore::KILLS_PER_HOUR_DEFAULT, KILLS_PER_HOUR_BOX),
     member<&H::killsPerHour>()},
    {"limitToSecondaries", "hc:limitSecondaries", settings::boolean(false), member<&H::limitToSecondaries>()},
    {"farmingCape", "hc:farmingCape", settings::boolean(false), member<&H::farmingCape>()},
    {"attasPlant", "hc:attas", settings::boolean(false), member<&H::attasPlant>()},
    {"kandarinDiary", "hc:kandarinDiary", settings::oneOf(herblore::KANDARIN_DIARY_KEYS, "none"),
     member<&H::kandarinDiary>()},
    {"kourendHardDiary", "hc:kourendHard", settings::boolean(false), member<&H::kourendHardDiary>()},
    // A run has at least one patch: none chosen, or none known, reads as all ten.
    {"herbPatches", "hc:patches", settings::idSet(HERB_PATCH_IDS, allHerbPatchIds, true), storeHerbPatches},
});

}  // namespace herblore_rows

inline constexpr SettingsTable<herblore::HerbloreSettings> HERBLORE_SETTINGS{
    .skill = "herblore", .title = "Herblore", .keptAsStored = true, .rows = herblore_rows::ROWS};

}  // namespace harthwick::dispatch
