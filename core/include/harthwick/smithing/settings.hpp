// The Smithing settings shared by the Blast Furnace and Giants' Foundry tools
// (their storage keys and load rules are the dispatch layer's rows).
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
inline constexpr std::array<std::string_view, SORT_OPTIONS.size()> SORT_IDS{SORT_OPTIONS[0].id, SORT_OPTIONS[1].id,
                                                                            SORT_OPTIONS[2].id};

struct SmithingSettings {
  settings::LevelsAndTarget levels{.currentLevel = 15, .targetLevel = 70};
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

// `currentXp` in XP mode when one was entered, else the XP at the start of `currentLevel`.
std::int64_t smithingCurrentXp(const SmithingSettings& settings);
int currentSmithingLevel(const SmithingSettings& settings);
// 0 from FOREMAN_FREE_LEVEL on; otherwise 7500 with the Ring of charos (a), else 15000.
int foremanGpPerHour(const SmithingSettings& settings);
// The custom score with the "custom" preset, else the preset's average.
int mouldScoreOf(const SmithingSettings& settings);
UnlockState unlockStateOf(const SmithingSettings& settings);

}  // namespace harthwick::smithing
