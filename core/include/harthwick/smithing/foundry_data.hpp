// Giants' Foundry game data: metals, alloys, unlocks, level bands and constants.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>

namespace harthwick::smithing {

// Display order and the order of every per-metal loop.
enum class Metal : std::uint8_t { Bronze, Iron, Steel, Mithril, Adamant, Rune };
inline constexpr std::size_t METAL_COUNT = 6;
inline constexpr std::array<Metal, METAL_COUNT> METALS{Metal::Bronze,  Metal::Iron,    Metal::Steel,
                                                       Metal::Mithril, Metal::Adamant, Metal::Rune};
inline constexpr std::array<std::string_view, METAL_COUNT> METAL_IDS{"bronze",  "iron",    "steel",
                                                                     "mithril", "adamant", "rune"};
// Smithing level from which the foundry accepts bars of each metal, in METALS order.
inline constexpr std::array<int, METAL_COUNT> DEPOSIT_LEVEL{15, 15, 30, 50, 70, 85};

constexpr std::size_t metalIndex(Metal metal) { return static_cast<std::size_t>(metal); }
constexpr std::string_view metalId(Metal metal) { return METAL_IDS[metalIndex(metal)]; }
constexpr int depositLevel(Metal metal) { return DEPOSIT_LEVEL[metalIndex(metal)]; }
std::optional<Metal> metalById(std::string_view id);

inline constexpr int BARS_PER_SWORD = 28;

struct Alloy {
  std::string_view id;
  Metal a;
  int barsA;
  std::optional<Metal> b;  // none for a pure alloy
  int barsB;
  int score;
};

// Order breaks ties in every sort and "best" pick.
inline constexpr std::array<Alloy, 10> ALLOYS{{
    {"bronze-iron-9-19", Metal::Bronze, 9, Metal::Iron, 19, 21},
    {"iron-steel-14-14", Metal::Iron, 14, Metal::Steel, 14, 40},
    {"steel-pure", Metal::Steel, 28, std::nullopt, 0, 30},
    {"steel-mithril-14-14", Metal::Steel, 14, Metal::Mithril, 14, 65},
    {"mithril-pure", Metal::Mithril, 28, std::nullopt, 0, 40},
    {"mithril-adamant-18-10", Metal::Mithril, 18, Metal::Adamant, 10, 89},
    {"mithril-adamant-14-14", Metal::Mithril, 14, Metal::Adamant, 14, 95},
    {"adamant-rune-19-9", Metal::Adamant, 19, Metal::Rune, 9, 118},
    {"adamant-rune-18-10", Metal::Adamant, 18, Metal::Rune, 10, 122},
    {"adamant-rune-14-14", Metal::Adamant, 14, Metal::Rune, 14, 130},
}};

// ALLOY_BY_ID: the alloy with this id, or nullptr.
const Alloy* alloyById(std::string_view id);

inline constexpr int MOULD_PRESET_DEFAULT = 38;  // average mould score with the default moulds
inline constexpr int MOULD_PRESET_ALL = 59;      // ... with all moulds unlocked
inline constexpr int MOULD_SCORE_MIN = 0;
inline constexpr int MOULD_SCORE_MAX = 69;
inline constexpr int MISTAKES_MAX = 5;
inline constexpr int SECONDS_PER_VISIT = 30;  // hop + walk + buy + bank
inline constexpr int SECONDS_PER_VISIT_MIN = 10;
inline constexpr int SECONDS_PER_VISIT_MAX = 120;
inline constexpr int HOP_COST_GP = 1000;  // weighs a world visit against price when choosing what to buy
inline constexpr int REFINEMENT_XP = 0;
inline constexpr int FOUNDRY_MIN_LEVEL = 15;
inline constexpr std::string_view UNIFORM_FOOTNOTE = "≈15% faster with full Smiths' Uniform";

struct SwordsPerHour {
  int sections;
  int swordsPerHour;
};
inline constexpr std::array<SwordsPerHour, 5> SWORDS_PER_HOUR_BY_SECTIONS{
    {{3, 16}, {4, 16}, {5, 14}, {6, 12}, {7, 11}}};

// Canonical order.
enum class Unlock : std::uint8_t { Members, Ds1, Qp32, Sote, Cots, GiantDwarf, WarriorsGuild };

struct UnlockInfo {
  Unlock unlock;
  std::string_view id;
  std::string_view label;      // settings dialog
  std::string_view line;       // settings dialog, under the label
  std::string_view hintLabel;  // supply hints
};

inline constexpr std::array<UnlockInfo, 7> UNLOCKS{{
    {Unlock::Members, "members", "Members", "P2P worlds, required for every members shop", "Members"},
    {Unlock::Ds1, "ds1", "Dragon Slayer I", "Oziach's Armour (Edgeville), cheapest rune in the game",
     "Dragon Slayer I"},
    {Unlock::Qp32, "qp32", "32 QP", "Champions' Guild → Scavvo's Rune Store (tier C)", "32 quest points"},
    {Unlock::Sote, "sote", "Song of the Elves", "Aneirin's Armour (Prifddinas), the volume shop", "Song of the Elves"},
    {Unlock::Cots, "cots", "Children of the Sun", "Fortis Blacksmith + Cam Torum Blacksmith (Varlamore)",
     "Children of the Sun"},
    {Unlock::GiantDwarf, "giantDwarf", "The Giant Dwarf", "Keldagrim item shops: Vigr's, Quality Weapons & Armour",
     "The Giant Dwarf"},
    {Unlock::WarriorsGuild, "warriorsGuild", "Warriors' Guild", "Warrior Guild Armoury, bank inside the guild",
     "Warriors' Guild"},
}};

// The order in which single unlocks are tried for a supply hint.
inline constexpr std::array<Unlock, 7> UNLOCK_HINT_ORDER{
    Unlock::Members, Unlock::Ds1, Unlock::Qp32, Unlock::WarriorsGuild, Unlock::GiantDwarf, Unlock::Cots, Unlock::Sote};

constexpr const UnlockInfo& unlockInfo(Unlock unlock) { return UNLOCKS[static_cast<std::size_t>(unlock)]; }
std::optional<Unlock> unlockById(std::string_view id);

// A set of unlocks; iteration (and so output) is in canonical order.
class UnlockSet {
 public:
  constexpr UnlockSet() = default;
  constexpr UnlockSet(std::initializer_list<Unlock> unlocks) {
    for (Unlock u : unlocks) bits_ |= bit(u);
  }
  constexpr bool has(Unlock u) const { return (bits_ & bit(u)) != 0; }
  constexpr bool containsAll(UnlockSet other) const { return (bits_ & other.bits_) == other.bits_; }
  constexpr UnlockSet with(Unlock u) const {
    UnlockSet copy = *this;
    copy.bits_ |= bit(u);
    return copy;
  }
  constexpr bool empty() const { return bits_ == 0; }
  constexpr bool operator==(const UnlockSet&) const = default;

 private:
  static constexpr std::uint8_t bit(Unlock u) { return static_cast<std::uint8_t>(1u << static_cast<unsigned>(u)); }
  std::uint8_t bits_ = 0;
};

inline constexpr UnlockSet ALL_UNLOCKS{Unlock::Members, Unlock::Ds1,        Unlock::Qp32,         Unlock::Sote,
                                       Unlock::Cots,    Unlock::GiantDwarf, Unlock::WarriorsGuild};

// What every shop access test takes.
struct UnlockState {
  UnlockSet unlocks;
  bool includeTierC = false;
};

// The plan's level bands: brackets and the keys under which picks are stored.
inline constexpr std::size_t BAND_COUNT = 5;
inline constexpr std::array<int, BAND_COUNT> BAND_BRACKETS{1, 30, 50, 70, 85};
inline constexpr std::array<std::string_view, BAND_COUNT> BAND_KEYS{"1", "30", "50", "70", "85"};
std::optional<std::size_t> bandIndexByKey(std::string_view key);

struct SortOption {
  std::string_view id;
  std::string_view label;
};
inline constexpr std::array<SortOption, 3> SORT_OPTIONS{{
    {"netGp", "Net gp"},
    {"xpPerHour", "XP/hour"},
    {"totalCost", "Total cost"},
}};

}  // namespace harthwick::smithing
