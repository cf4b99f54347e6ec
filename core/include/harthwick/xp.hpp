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
// The load rule of a stored whole number: `clampIntegerInput` for a finite
// value, the fallback otherwise (callers pass "not a number at all", a string
// or a boolean, as NaN).
double clampInteger(double value, double min, double max, double fallback);
double clampXpInput(double value);

// How far an amount of gained XP goes from one level toward a target level.
struct GoalProgress {
  std::int64_t startXp = 0;    // XP at the start of the current level
  std::int64_t goalXp = 0;     // XP at the start of the target level
  int levelReached = 1;        // the level at startXp + gainedXp
  double neededXp = 0;         // goalXp - startXp, at least 0
  double xpToGo = 0;           // what is still missing after the gain, at least 0
  double towardGoalXp = 0;     // the part of the gain that counts toward the goal
  double progressPercent = 0;  // towardGoalXp of neededXp, 0..100 (0 when nothing is needed)
};

GoalProgress goalProgress(double currentLevel, double targetLevel, double gainedXp);

}  // namespace harthwick::xp
