#include "mix_search.hpp"

#include <cmath>
#include <limits>

namespace harthwick::herblore::mix {

bool eliminate(SquareSystem& system, EliminationSteps* record) {
  const int k = system.size;
  if (k < 1 || k > MAX_MIX_RECIPES) return false;
  auto& m = system.augmented;
  if (record) record->size = k;
  for (int col = 0; col < k; ++col) {
    int pivotRow = col;
    for (int row = col + 1; row < k; ++row) {
      if (std::fabs(m[row][col]) > std::fabs(m[pivotRow][col])) pivotRow = row;
    }
    if (!(std::fabs(m[pivotRow][col]) > PIVOT_EPSILON)) return false;
    std::swap(m[pivotRow], m[col]);
    const double pivot = m[col][col];
    for (int j = col; j <= k; ++j) m[col][j] /= pivot;
    EliminationStep step{pivotRow, pivot, {}};
    for (int row = 0; row < k; ++row) {
      const double factor = m[row][col];
      if (row == col || !(std::fabs(factor) >= PIVOT_EPSILON)) continue;
      for (int j = col; j <= k; ++j) m[row][j] -= factor * m[col][j];
      step.factors[row] = factor;
    }
    if (record) record->steps[col] = step;
  }
  return true;
}

namespace {

using RecipeSpan = std::span<const RewardRecipe* const>;

// What the search needs of one subset of REWARD_RECIPES, worked out once: the
// elimination of every non-singular vertex system, and the vertices of the dual
// region, which bound the subset's best value for any pool.
struct SubsetPlan {
  int size = 0;
  unsigned mask = 0;
  std::array<const RewardRecipe*, MAX_MIX_RECIPES> recipes{};
  Constraints constraints;  // paste bounds filled in per pool
  struct Vertex {
    std::array<int, MAX_MIX_RECIPES> rows;
    EliminationSteps steps;
  };
  std::vector<Vertex> vertices;  // in the order bestRecipeMix visits them
  std::vector<std::array<double, 3>> duals;

  RecipeSpan span() const { return {recipes.data(), static_cast<std::size_t>(size)}; }
};

double weight(const RewardRecipe& recipe) { return recipe.xp + SPEEDUP_XP_PER_POTION; }

// Dual vertices y >= 0 with y . cost_i >= weight_i for every recipe of the subset.
// For any such y, a point that passes the vertex checks is worth at most
// y . (pool + slack): see upperBound.
std::vector<std::array<double, 3>> dualVertices(RecipeSpan recipes) {
  const int k = static_cast<int>(recipes.size());
  std::vector<std::array<double, 4>> rows;  // a . y >= b as {a_mox, a_aga, a_lye, b}
  for (const RewardRecipe* r : recipes) {
    rows.push_back({double(r->cost.mox), double(r->cost.aga), double(r->cost.lye), weight(*r)});
  }
  rows.push_back({1, 0, 0, 0});
  rows.push_back({0, 1, 0, 0});
  rows.push_back({0, 0, 1, 0});
  std::vector<std::array<double, 3>> duals;
  forEachCombination(k + 3, 3, [&](const std::array<int, MAX_MIX_RECIPES>& chosen) {
    SquareSystem system;
    system.size = 3;
    for (int i = 0; i < 3; ++i) system.augmented[i] = rows[chosen[i]];
    if (!eliminate(system, nullptr)) return;
    std::array<double, 3> y{};
    for (int c = 0; c < 3; ++c) {
      y[c] = system.augmented[c][3];
      if (y[c] < -1e-9) return;
      y[c] = std::max(y[c], 0.0);
    }
    for (const auto& row : rows) {
      if (row[0] * y[0] + row[1] * y[1] + row[2] * y[2] < row[3] * (1 - 1e-12)) return;
    }
    duals.push_back(y);
  });
  return duals;
}

SubsetPlan planFor(std::array<const RewardRecipe*, MAX_MIX_RECIPES> recipes, int size) {
  SubsetPlan plan;
  plan.size = size;
  plan.recipes = recipes;
  for (int i = 0; i < size; ++i) plan.mask |= 1u << (recipes[i] - REWARD_RECIPES.data());
  plan.constraints = constraintsFor(plan.span(), PasteAmounts{});
  forEachCombination(3 + size, size, [&](const std::array<int, MAX_MIX_RECIPES>& chosen) {
    SquareSystem system;
    system.size = size;
    for (int row = 0; row < size; ++row) {
      for (int i = 0; i < size; ++i) system.augmented[row][i] = plan.constraints.rows[chosen[row]].coefficients[i];
    }
    SubsetPlan::Vertex vertex{chosen, {}};
    if (eliminate(system, &vertex.steps)) plan.vertices.push_back(vertex);
  });
  plan.duals = dualVertices(plan.span());
  return plan;
}

// Every subset of 1 to 3 recipes: by size, then in lexicographic order of table positions.
// Restricted to the available recipes this is the order of the plain search.
const std::vector<SubsetPlan>& subsetPlans() {
  static const std::vector<SubsetPlan> plans = [] {
    std::vector<SubsetPlan> out;
    const int n = static_cast<int>(REWARD_RECIPES.size());
    for (int k = 1; k <= MAX_MIX_RECIPES; ++k) {
      forEachCombination(n, k, [&](const std::array<int, MAX_MIX_RECIPES>& chosen) {
        std::array<const RewardRecipe*, MAX_MIX_RECIPES> recipes{};
        for (int i = 0; i < k; ++i) recipes[i] = &REWARD_RECIPES[chosen[i]];
        out.push_back(planFor(recipes, k));
      });
    }
    return out;
  }();
  return plans;
}

// The most any vertex that passes the checks can be worth. Such a point, with its
// negative counts raised to 0, uses at most pool + 1e-5 + 3 x 30 x 1e-7 of each
// colour, so by weak duality its value is at most y . (pool + that slack).
double upperBound(const SubsetPlan& plan, const PasteAmounts& pool) {
  const auto padded = [](double amount) { return amount + 2e-5 + 1e-12 * std::fabs(amount); };
  double bound = std::numeric_limits<double>::infinity();
  for (const auto& y : plan.duals) {
    bound = std::min(bound, y[0] * padded(pool.mox) + y[1] * padded(pool.aga) + y[2] * padded(pool.lye));
  }
  return bound + 1e-9 * std::fabs(bound) + 1e-6;
}

std::optional<RecipeMix> bestMixOf(const SubsetPlan& plan, const PasteAmounts& pool) {
  Constraints constraints = plan.constraints;
  constraints.rows[0].bound = pool.mox;
  constraints.rows[1].bound = pool.aga;
  constraints.rows[2].bound = pool.lye;
  std::optional<RecipeMix> best;
  for (const auto& vertex : plan.vertices) {
    std::array<double, MAX_MIX_RECIPES> rhs{};
    for (int row = 0; row < plan.size; ++row) rhs[row] = constraints.rows[vertex.rows[row]].bound;
    considerVertex(plan.span(), constraints, vertex.steps.replay(rhs), best);
  }
  return best;
}

// Offers one subset's best mix to the running search.
void offer(RecipeSpan recipes, const std::optional<RecipeMix>& result, double& bestValue, std::vector<RecipeUse>& mix) {
  if (!result || !(result->value > bestValue + BETTER_BY)) return;
  bestValue = result->value;
  mix.clear();
  for (std::size_t i = 0; i < recipes.size(); ++i) {
    if (result->counts[i] > MIN_KEPT_COUNT) mix.push_back({recipes[i], result->counts[i]});
  }
}

}  // namespace

std::vector<RecipeUse> searchBestMix(unsigned available, const PasteAmounts& pool) {
  // With no paste every vertex solves to all-zero counts, worth 0, which never beats
  // the starting best: the mix is empty. Most monster rankings hit this case.
  if (pool.mox == 0 && pool.aga == 0 && pool.lye == 0) return {};
  double bestValue = 0;
  std::vector<RecipeUse> mix;
  for (const SubsetPlan& plan : subsetPlans()) {
    if ((plan.mask & ~available) != 0) continue;
    if (upperBound(plan, pool) <= bestValue + BETTER_BY) continue;  // cannot be taken
    offer(plan.span(), bestMixOf(plan, pool), bestValue, mix);
  }
  return mix;
}

std::vector<RecipeUse> searchBestMixPlain(unsigned available, const PasteAmounts& pool) {
  std::vector<const RewardRecipe*> recipes;
  for (std::size_t i = 0; i < REWARD_RECIPES.size(); ++i) {
    if (available & (1u << i)) recipes.push_back(&REWARD_RECIPES[i]);
  }
  double bestValue = 0;
  std::vector<RecipeUse> mix;
  const int n = static_cast<int>(recipes.size());
  for (int k = 1; k <= MAX_MIX_RECIPES && k <= n; ++k) {
    forEachCombination(n, k, [&](const std::array<int, MAX_MIX_RECIPES>& chosen) {
      std::array<const RewardRecipe*, MAX_MIX_RECIPES> subset{};
      for (int i = 0; i < k; ++i) subset[i] = recipes[chosen[i]];
      const RecipeSpan span(subset.data(), k);
      offer(span, bestRecipeMix(span, pool), bestValue, mix);
    });
  }
  return mix;
}

}  // namespace harthwick::herblore::mix
