// The pieces of the Mixology optimum shared by the plain bestRecipeMix and the
// fast search: the constraint rows, the vertex checks and the subset order.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "harthwick/herblore/mixology.hpp"

namespace harthwick::herblore::mix {

inline constexpr double PIVOT_EPSILON = 1e-7;     // smallest usable pivot; smaller entries count as 0
inline constexpr double NEGATIVE_COUNT = -1e-7;   // counts below this make a vertex infeasible
inline constexpr double CONSTRAINT_SLACK = 1e-5;  // how far a vertex may overshoot a paste pool
inline constexpr double BETTER_BY = 1e-9;         // a value must beat the best by more than this
inline constexpr double MIN_KEPT_COUNT = 1e-7;    // smaller counts are dropped from the chosen mix

// The row operations Gauss-Jordan elimination performed on one system. They depend
// on the matrix only, so replaying them on another right-hand side gives exactly
// the numbers a full elimination of that system would.
struct EliminationStep {
  int pivotRow = 0;                               // swapped up into row `col`
  double pivot = 1;                               // the row is divided by it
  std::array<double, MAX_MIX_RECIPES> factors{};  // row -= factor x pivot row; 0 = row left alone
};

struct EliminationSteps {
  int size = 0;
  std::array<EliminationStep, MAX_MIX_RECIPES> steps{};

  // Solves for a new right-hand side.
  std::array<double, MAX_MIX_RECIPES> replay(std::array<double, MAX_MIX_RECIPES> rhs) const {
    for (int col = 0; col < size; ++col) {
      const EliminationStep& step = steps[col];
      std::swap(rhs[step.pivotRow], rhs[col]);
      rhs[col] /= step.pivot;
      for (int row = 0; row < size; ++row) {
        if (step.factors[row] != 0) rhs[row] -= step.factors[row] * rhs[col];
      }
    }
    return rhs;
  }
};

// Gauss-Jordan elimination with partial pivoting, in place; false when singular.
// Records the row operations in `record` when given.
bool eliminate(SquareSystem& system, EliminationSteps* record);

// Rows 0-2: paste used of mox, aga, lye <= pool; rows 3..3+k-1: -count_i <= 0.
struct Constraint {
  std::array<double, MAX_MIX_RECIPES> coefficients{};
  double bound = 0;
};

struct Constraints {
  int count = 0;
  std::array<Constraint, 3 + MAX_MIX_RECIPES> rows{};
};

inline Constraints constraintsFor(std::span<const RewardRecipe* const> recipes, const PasteAmounts& pool) {
  Constraints out;
  const int k = static_cast<int>(recipes.size());
  out.count = 3 + k;
  for (int i = 0; i < k; ++i) {
    out.rows[0].coefficients[i] = recipes[i]->cost.mox;
    out.rows[1].coefficients[i] = recipes[i]->cost.aga;
    out.rows[2].coefficients[i] = recipes[i]->cost.lye;
    out.rows[3 + i].coefficients[i] = -1;
  }
  out.rows[0].bound = pool.mox;
  out.rows[1].bound = pool.aga;
  out.rows[2].bound = pool.lye;
  return out;
}

// Calls visit(chosen) for every k-subset of 0..n-1, in lexicographic order.
template <typename Visit>
void forEachCombination(int n, int k, Visit&& visit) {
  std::array<int, MAX_MIX_RECIPES> chosen{};
  for (int i = 0; i < k; ++i) chosen[i] = i;
  while (true) {
    visit(chosen);
    int i = k - 1;
    while (i >= 0 && chosen[i] == n - k + i) --i;
    if (i < 0) return;
    ++chosen[i];
    for (int j = i + 1; j < k; ++j) chosen[j] = chosen[j - 1] + 1;
  }
}

// Checks one solved vertex and records it in `best` when feasible and better.
inline void considerVertex(std::span<const RewardRecipe* const> recipes, const Constraints& constraints,
                           std::array<double, MAX_MIX_RECIPES> counts, std::optional<RecipeMix>& best) {
  const int k = static_cast<int>(recipes.size());
  for (int i = 0; i < k; ++i) {
    if (counts[i] < NEGATIVE_COUNT) return;
  }
  for (int row = 0; row < constraints.count; ++row) {
    double used = 0;
    for (int i = 0; i < k; ++i) used += constraints.rows[row].coefficients[i] * counts[i];
    if (used - constraints.rows[row].bound > CONSTRAINT_SLACK) return;
  }
  double value = 0;
  for (int i = 0; i < k; ++i) {
    if (counts[i] < 0) counts[i] = 0;
    value += (recipes[i]->xp + SPEEDUP_XP_PER_POTION) * counts[i];
  }
  if (!best || value > best->value + BETTER_BY) best = RecipeMix{counts, value};
}

// The best mix over the recipes whose bit is set in `available`: subsets of 1, 2,
// then 3 recipes in lexicographic order, a later one taken only when strictly better.
std::vector<RecipeUse> searchBestMix(unsigned available, const PasteAmounts& pool);

// The same search running bestRecipeMix on every subset; the reference for searchBestMix.
std::vector<RecipeUse> searchBestMixPlain(unsigned available, const PasteAmounts& pool);

}  // namespace harthwick::herblore::mix
