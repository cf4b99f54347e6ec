// The Smithing settings shared by the Blast Furnace and Giants' Foundry tools,
// with the storage key and default of every field.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "harthwick/settings.hpp"
#include "harthwick/smithing/blast_furnace_data.hpp"
#include "harthwick/smithing/foundry_data.hpp"

namespace harthwick::smithing {

enum class MouldPreset : std::uint8_t { Default, All, Custom };
inline constexpr std::array<std::string_view, 3> MOULD_PRESET_IDS{"default", "all", "custom"};

enum class SortBy : std::uint8_t { NetGp, XpPerHour, TotalCost };  // SORT_OPTIONS order

inline constexpr int OWNED_BARS_MAX = 1'000'000;

struct SmithingSettings {
  int currentLevel = 15;
  std::optional<std::int64_t> currentXp;  // none: no exact XP entered
  bool xpMode = false;
  int targetLevel = 70;
  MouldPreset mouldPreset = MouldPreset::Default;
  int customMouldScore = 0;
  int mistakes = 0;
  bool grog = false;
  UnlockSet unlocks;
  bool includeTierC = false;
  std::array<std::optional<int>, METAL_COUNT> ownedBars{};  // by METALS position
  std::array<const Alloy*, BAND_COUNT> selections{};        // by BAND_KEYS position; nullptr: no pick
  SortBy sortBy = SortBy::NetGp;
  int secondsPerVisit = SECONDS_PER_VISIT;
  int blastFurnacePenalty = DEFAULT_PENALTY;
  bool blastFurnaceCoalBag = false;
  bool blastFurnaceGauntlets = false;
  bool blastFurnaceCharos = false;
  const BlastFurnaceBar* blastFurnaceBar = nullptr;
};

// Each field's local-storage key, in the record's order. A stored value that
// does not fit its field's load rule (readSmithingSettings) gives the default above.
inline constexpr std::array<settings::SettingKey, 19> SMITHING_SETTINGS_FIELDS{{
    {"currentLevel", "gf:v1:level"},
    {"currentXp", "gf:v1:xp"},
    {"xpMode", "gf:v1:xpMode"},
    {"targetLevel", "gf:v1:target"},
    {"mouldPreset", "gf:v1:mouldPreset"},
    {"customMouldScore", "gf:v1:mouldCustom"},
    {"mistakes", "gf:v1:mistakes"},
    {"grog", "gf:v1:grog"},
    {"unlocks", "gf:v1:unlocks"},
    {"includeTierC", "gf:v1:tierC"},
    {"ownedBars", "gf:v1:ownedBars"},
    {"selections", "gf:v1:selections"},
    {"sortBy", "gf:v1:sort"},
    {"secondsPerVisit", "gf:v1:secsPerVisit"},
    {"blastFurnacePenalty", "bf:v1:penalty"},
    {"blastFurnaceCoalBag", "bf:v1:coalBag"},
    {"blastFurnaceGauntlets", "bf:v1:gauntlets"},
    {"blastFurnaceCharos", "bf:v1:charos"},
    {"blastFurnaceBar", "bf:v1:bar"},
}};

// `currentXp` in XP mode when one was entered, else the XP at the start of `currentLevel`.
std::int64_t smithingCurrentXp(const SmithingSettings& settings);
int currentSmithingLevel(const SmithingSettings& settings);
// 0 from FOREMAN_FREE_LEVEL on; otherwise 7500 with the Ring of charos (a), else 15000.
int foremanGpPerHour(const SmithingSettings& settings);
// The custom score with the "custom" preset, else the preset's average.
int mouldScoreOf(const SmithingSettings& settings);
UnlockState unlockStateOf(const SmithingSettings& settings);

}  // namespace harthwick::smithing
