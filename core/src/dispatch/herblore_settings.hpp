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

inline constexpr auto HERB_PATCH_IDS = settings::idsOf<herblore::HERB_PATCHES>();
inline std::vector<std::string_view> allHerbPatchIds() { return {HERB_PATCH_IDS.begin(), HERB_PATCH_IDS.end()}; }

// The groups of Herblore operations that read a row (`SettingRow::readBy`).
enum Reads : std::uint32_t {
  BANK = 1 << 0,        // herblore.compute's own settings
  FARMING = 1 << 1,     // the seed yield
  ALLOCATION = 1 << 2,  // the potion choice
  MIXOLOGY = 1 << 3,    // the Mixology gate
  MONSTER = 1 << 4,     // herblore.monsterResult's own settings
  ROUTE = 1 << 5,       // herblore.route's own settings
  SESSION = 1 << 6,     // herblore.sessionRange's own settings
};

using F = herblore::FarmingSettings;
using A = herblore::AllocationOptions;

void storeEnabledPotions(H& settings, const json& revived, const settings::Rule& rule);
void storeOverrides(H& settings, const json& revived, const settings::Rule& rule);
void storeHerbPatches(H& settings, const json& revived, const settings::Rule& rule);

inline constexpr auto LEVEL = settings::real(-settings::UNBOUNDED, settings::UNBOUNDED, 99, LEVEL_BOX);

// The Monster XP ranking is cached by the rows that change it (`KeyPart`): the seven
// written always, in their places, then the yield rows away from their defaults.
inline constexpr auto ROWS = std::to_array<SettingRow<H>>({
    // The bank export is the user's own and long: backed up, never shared.
    {"bankText", "hc:paste", settings::text(""), member<&H::bankText>(), BANK, {}, Sharing::BackupOnly},
    {"farmingLevel", "hc:farming", LEVEL, member<&H::farming, &F::farmingLevel>(), FARMING, alwaysInKey(0)},
    {"herbloreLevel", "hc:herblore", LEVEL, member<&H::allocation, &A::herbloreLevel>(), ALLOCATION | MIXOLOGY,
     alwaysInKey(3)},
    {"targetLevel", "hc:target", LEVEL, member<&H::targetLevel>(), ROUTE},
    {"gateByLevel", "hc:gate", settings::boolean(false), member<&H::allocation, &A::gateByLevel>(),
     ALLOCATION | MIXOLOGY, alwaysInKey(4, true)},
    {"compost", "hc:compost", settings::oneOf(herblore::COMPOST_KEYS, "ultracompost"),
     member<&H::farming, &F::compost>(), FARMING, alwaysInKey(1)},
    {"magicSecateurs", "hc:secateurs", settings::boolean(true), member<&H::farming, &F::magicSecateurs>(), FARMING,
     alwaysInKey(2)},
    {"enabledPotionIds", "hc:enabled", settings::idSet({}, herblore::defaultEnabledPotionIds), storeEnabledPotions,
     ALLOCATION, alwaysInKey(5)},
    {"overrides", "hc:overrides", settings::pairList("[herb id, potion id] pairs"), storeOverrides, ALLOCATION,
     alwaysInKey(6)},
    // herblore.monsterResult takes the monster as an argument of its own, which it needs;
    // herblore.route reads the row (none: the ranking's best).
    {"monsterId", "hc:monsterId", settings::nullableWholeNumber(), member<&H::monsterId>(), ROUTE},
    {"killsPerHour", "hc:kph",
     settings::real(-settings::UNBOUNDED, settings::UNBOUNDED, herblore::KILLS_PER_HOUR_DEFAULT, KILLS_PER_HOUR_BOX),
     member<&H::killsPerHour>(), MONSTER},
    {"limitToSecondaries", "hc:limitSecondaries", settings::boolean(false), member<&H::limitToSecondaries>(), BANK},
    {"farmingCape", "hc:farmingCape", settings::boolean(false), member<&H::farming, &F::farmingCape>(), FARMING,
     IN_KEY_WHEN_CHANGED},
    {"attasPlant", "hc:attas", settings::boolean(false), member<&H::farming, &F::attasPlant>(), FARMING,
     IN_KEY_WHEN_CHANGED},
    {"kandarinDiary", "hc:kandarinDiary", settings::oneOf(herblore::KANDARIN_DIARY_KEYS, "none"),
     member<&H::farming, &F::kandarinDiary>(), FARMING, IN_KEY_WHEN_CHANGED},
    {"kourendHardDiary", "hc:kourendHard", settings::boolean(false), member<&H::farming, &F::kourendHardDiary>(),
     FARMING, IN_KEY_WHEN_CHANGED},
    // A run has at least one patch: none chosen, or none known, reads as all ten.
    {"herbPatches", "hc:patches", settings::idSet(HERB_PATCH_IDS, allHerbPatchIds, true), storeHerbPatches, FARMING,
     IN_KEY_WHEN_CHANGED},
    // The Monster XP herb ranges' session; the ranking does not depend on it.
    {"sessionHours", "hc:sessionHours",
     settings::real(herblore::SESSION_HOURS_MIN, herblore::SESSION_HOURS_MAX, herblore::SESSION_HOURS_DEFAULT),
     member<&H::sessionHours>(), SESSION},
});

}  // namespace herblore_rows

inline constexpr SettingsTable<herblore::HerbloreSettings> HERBLORE_SETTINGS{
    .skill = "herblore", .title = "Herblore", .keptAsStored = true, .rows = herblore_rows::ROWS};

}  // namespace harthwick::dispatch
