// The game's experience curve, level <-> XP conversions and the input clamps
// shared by every level and XP field.
#pragma once

#include <array>
#include <cstdint>

namespace harthwick::xp {

inline constexpr int MAX_LEVEL = 99;
inline constexpr double XP_INPUT_MAX = 200'000'000;

// Entry L is the XP needed for level L; entries 0 and 1 are both 0.
const std::array<std::int64_t, MAX_LEVEL + 1>& experienceTable();

// Table entry at max(1, min(99, floor(level))). Expects a finite level.
std::int64_t xpForLevel(double level);

// Highest level 1..99 whose table entry does not exceed xp.
int levelForXp(double xp);

// max(min, min(max, floor(value))): floor first, then clamp.
double clampIntegerInput(double value, double min, double max);
double clampLevelInput(double value);
double clampXpInput(double value);

}  // namespace harthwick::xp
