// Woodcutting game data: axes, trees, per-axe success chances and the
// modifier constants. Table order is display order and matters for the axe
// fallback walk.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "harthwick/settings.hpp"

namespace harthwick::woodcutting {

struct WoodcuttingAxe {
  std::string_view id;
  std::string_view name;
  int woodcuttingLevel;  // level needed to use the axe
};

struct WoodcuttingTree {
  std::string_view id;
  std::string_view name;
  std::string_view logName;
  int woodcuttingLevel;  // level needed to cut the tree
  double xpPerLog;       // XP of one successful chop
  bool inGuild;          // grows in the Woodcutting Guild
};

// Chance numerators out of 256 at level 1 (low) and level 99 (high).
struct SuccessChancePair {
  int low;
  int high;
};

inline constexpr std::array<WoodcuttingAxe, 9> WOODCUTTING_AXES{{
    {"bronze", "Bronze axe", 1},
    {"iron", "Iron axe", 1},
    {"steel", "Steel axe", 6},
    {"black", "Black axe", 11},
    {"mithril", "Mithril axe", 21},
    {"adamant", "Adamant axe", 31},
    {"rune", "Rune axe", 41},
    {"dragon", "Dragon axe", 61},
    {"crystal", "Crystal axe", 71},
}};

inline constexpr auto WOODCUTTING_AXE_IDS = settings::idsOf<WOODCUTTING_AXES>();

inline constexpr std::array<WoodcuttingTree, 8> WOODCUTTING_TREES{{
    {"oak", "Oak", "Oak logs", 15, 37.5, true},
    {"willow", "Willow", "Willow logs", 30, 67.5, true},
    {"teak", "Teak", "Teak logs", 35, 85, false},
    {"maple", "Maple", "Maple logs", 45, 100, true},
    {"mahogany", "Mahogany", "Mahogany logs", 50, 125, false},
    {"yew", "Yew", "Yew logs", 60, 175, true},
    {"magic", "Magic", "Magic logs", 75, 250, true},
    {"redwood", "Redwood", "Redwood logs", 90, 380, true},
}};

// Rows follow WOODCUTTING_TREES, columns WOODCUTTING_AXES.
inline constexpr std::array<std::array<SuccessChancePair, WOODCUTTING_AXES.size()>, WOODCUTTING_TREES.size()>
    WOODCUTTING_SUCCESS_CHANCES{{
        /* oak      */ {
            {{32, 100}, {48, 150}, {64, 200}, {72, 225}, {80, 250}, {96, 300}, {112, 350}, {120, 375}, {125, 400}}},
        /* willow   */
        {{{16, 50}, {24, 75}, {32, 100}, {36, 112}, {40, 125}, {48, 150}, {56, 175}, {60, 187}, {64, 195}}},
        /* teak     */
        {{{15, 46}, {23, 70}, {31, 93}, {35, 102}, {39, 117}, {47, 140}, {55, 164}, {60, 190}, {60, 200}}},
        /* maple    */ {{{8, 25}, {12, 37}, {16, 50}, {18, 56}, {20, 62}, {24, 75}, {28, 87}, {30, 93}, {32, 100}}},
        /* mahogany */ {{{8, 25}, {12, 38}, {16, 50}, {18, 54}, {20, 63}, {25, 75}, {29, 88}, {34, 94}, {36, 97}}},
        /* yew      */ {{{4, 12}, {6, 19}, {8, 25}, {9, 28}, {10, 31}, {12, 37}, {14, 44}, {15, 47}, {16, 50}}},
        /* magic    */ {{{2, 6}, {3, 9}, {4, 12}, {5, 13}, {5, 15}, {6, 18}, {7, 21}, {7, 22}, {8, 23}}},
        /* redwood  */ {{{2, 6}, {3, 9}, {4, 12}, {4, 14}, {5, 15}, {6, 18}, {7, 21}, {7, 30}, {8, 35}}},
    }};

inline constexpr int ROLLS_PER_HOUR = 1500;  // one success roll every 4 ticks (2.4 s)
inline constexpr int GUILD_INVISIBLE_LEVEL_BOOST = 7;
inline constexpr int GUILD_WOODCUTTING_REQUIREMENT = 60;
inline constexpr double LUMBERJACK_OUTFIT_XP_FACTOR = 1.025;
inline constexpr double FORESTERS_RATIONS_XP_FACTOR = 1.1;
inline constexpr double FORESTERS_RATIONS_YIELD_FACTOR = 0.8;
inline constexpr std::string_view AXE_DEFAULT = "dragon";
inline constexpr int WOODCUTTING_TRAINING_LEVEL_DEFAULT = 60;
inline constexpr int WOODCUTTING_LEVEL_DEFAULT = 75;
inline constexpr int GATHER_QUANTITY_DEFAULT = 5000;
inline constexpr int GATHER_QUANTITY_MIN = 1;
inline constexpr int GATHER_QUANTITY_MAX = 1'000'000;
inline constexpr int LOGS_TO_LEVEL_MINIMUM_TREE_LEVEL =
    WOODCUTTING_TREES.empty() ? 15 : WOODCUTTING_TREES.front().woodcuttingLevel;

// Position of an axe or tree in its table; nothing for an unknown id.
constexpr std::optional<std::size_t> woodcuttingAxeIndex(std::string_view id) {
  for (std::size_t i = 0; i < WOODCUTTING_AXES.size(); ++i) {
    if (WOODCUTTING_AXES[i].id == id) return i;
  }
  return std::nullopt;
}

constexpr std::optional<std::size_t> woodcuttingTreeIndex(std::string_view id) {
  for (std::size_t i = 0; i < WOODCUTTING_TREES.size(); ++i) {
    if (WOODCUTTING_TREES[i].id == id) return i;
  }
  return std::nullopt;
}

// The id -> record map of the axes: `WOODCUTTING_AXE_BY_ID.find(id)` is null for an unknown id.
struct WoodcuttingAxeById {
  constexpr const WoodcuttingAxe* find(std::string_view id) const {
    const auto index = woodcuttingAxeIndex(id);
    return index ? &WOODCUTTING_AXES[*index] : nullptr;
  }
  constexpr bool contains(std::string_view id) const { return find(id) != nullptr; }
};
inline constexpr WoodcuttingAxeById WOODCUTTING_AXE_BY_ID{};

constexpr const WoodcuttingTree* findWoodcuttingTree(std::string_view id) {
  const auto index = woodcuttingTreeIndex(id);
  return index ? &WOODCUTTING_TREES[*index] : nullptr;
}

// The best axe, no better than the chosen one, that the level can use. A
// non-finite level counts as WOODCUTTING_LEVEL_DEFAULT; an unknown id starts
// the walk from AXE_DEFAULT. Returns an id of WOODCUTTING_AXES.
std::string_view resolveEffectiveWoodcuttingAxe(double level, std::string_view axeId);

}  // namespace harthwick::woodcutting
