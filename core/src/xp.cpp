/*
 * Converts between XP and levels through one table built on first use, and limits numeric input to
 * valid ranges. Goal progress combines both lookups.
 */
#include "harthwick/xp.hpp"

#include <algorithm>
#include <cmath>

namespace harthwick::xp {

namespace {

std::array<std::int64_t, MAX_LEVEL + 1> buildTable() {
  // Entries 0 and 1 stay 0, so level 1 starts at 0 XP.
  std::array<std::int64_t, MAX_LEVEL + 1> table{};
  // Whole-number terms are summed exactly; the quarter is floored once, at the end.
  std::int64_t sum = 0;
  for (int level = 2; level <= MAX_LEVEL; ++level) {
    const int l = level - 1;
    // For level 2, l is 1 and the term is floor(1 + 331.2) = 332; a quarter of that is 83 XP.
    sum += static_cast<std::int64_t>(std::floor(l + 300.0 * std::pow(2.0, l / 7.0)));
    table[level] = sum / 4;
  }
  return table;
}

}  // namespace

const std::array<std::int64_t, MAX_LEVEL + 1>& experienceTable() {
  static const auto table = buildTable();
  return table;
}

std::int64_t xpForLevel(double level) {
  // Fractions are dropped and the index is held between 1 and MAX_LEVEL, so the lookup stays
  // inside the table.
  const double index = std::max(1.0, std::min(static_cast<double>(MAX_LEVEL), std::floor(level)));
  return experienceTable()[static_cast<int>(index)];
}

int levelForXp(double xp) {
  const auto& table = experienceTable();
  int answer = 1;
  for (int n = 1; n <= MAX_LEVEL; ++n) {
    // Written as a negation so that NaN also stops the loop, leaving level 1.
    if (!(static_cast<double>(table[n]) <= xp)) break;
    answer = n;
  }
  return answer;
}

double clampIntegerInput(double value, double min, double max) {
  return std::max(min, std::min(max, std::floor(value)));
}

double clampInteger(double value, double min, double max, double fallback) {
  // The fallback is returned as given, without being limited.
  return std::isfinite(value) ? clampIntegerInput(value, min, max) : fallback;
}

double clampLevelInput(double value) { return clampIntegerInput(value, 1, MAX_LEVEL); }

double clampXpInput(double value) { return clampIntegerInput(value, 0, XP_INPUT_MAX); }

GoalProgress goalProgress(double currentLevel, double targetLevel, double gainedXp) {
  GoalProgress g;
  g.startXp = xpForLevel(currentLevel);
  g.goalXp = xpForLevel(targetLevel);
  // Progress counts from the first XP of the current level.
  const double reached = static_cast<double>(g.startXp) + gainedXp;
  g.levelReached = levelForXp(reached);
  g.neededXp = std::max(0.0, static_cast<double>(g.goalXp - g.startXp));
  g.xpToGo = std::max(0.0, static_cast<double>(g.goalXp) - reached);
  g.towardGoalXp = std::max(0.0, std::min(gainedXp, g.neededXp));
  // With a target at or below the current level nothing is needed, and the progress is 0, not 100.
  g.progressPercent = g.neededXp > 0 ? std::min(100.0, gainedXp / g.neededXp * 100) : 0;
  return g;
}

}  // namespace harthwick::xp
