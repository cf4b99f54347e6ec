/*
 * Turns leftover herbs and paste on hand into a pool of three paste colours, picks the recipe mix
 * worth the most XP for that pool, and derives the XP figures and the paste left from it.
 * computeMixology hands the mix to searchBestMix, while bestRecipeMix is the direct route for one
 * subset of recipes. It tries each vertex of the constraint region, because a linear value over a
 * bounded region reaches its maximum at a vertex. Counts are real numbers, not rounded to whole
 * potions.
 */
#include "harthwick/herblore/mixology.hpp"

#include <algorithm>
#include <cmath>

#include "mix_search.hpp"

namespace harthwick::herblore {

// Elimination overwrites the matrix, so the system is taken by value. It leaves the identity on
// the left, which makes column `size` the solution; entries past `size` stay 0.
std::optional<std::array<double, MAX_MIX_RECIPES>> solveSquareSystem(SquareSystem system) {
  if (!mix::eliminate(system, nullptr)) return std::nullopt;
  std::array<double, MAX_MIX_RECIPES> solution{};
  for (int i = 0; i < system.size; ++i) solution[i] = system.augmented[i][system.size];
  return solution;
}

std::optional<RecipeMix> bestRecipeMix(std::span<const RewardRecipe* const> recipes, const PasteAmounts& pool) {
  const int k = static_cast<int>(recipes.size());
  if (k < 1 || k > MAX_MIX_RECIPES) return std::nullopt;
  const mix::Constraints constraints = mix::constraintsFor(recipes, pool);

  std::optional<RecipeMix> best;
  // A vertex has k of the 3 + k constraints met exactly. Two recipes give 5 rows and 10 pairs to
  // solve; a pair with no unique solution is skipped.
  mix::forEachCombination(3 + k, k, [&](const std::array<int, MAX_MIX_RECIPES>& chosen) {
    SquareSystem system;
    system.size = k;
    for (int row = 0; row < k; ++row) {
      const auto& constraint = constraints.rows[chosen[row]];
      for (int i = 0; i < k; ++i) system.augmented[row][i] = constraint.coefficients[i];
      system.augmented[row][k] = constraint.bound;
    }
    const auto counts = solveSquareSystem(system);
    if (counts) mix::considerVertex(recipes, constraints, *counts, best);
  });
  return best;
}

MixologyResult computeMixology(const std::vector<HerbUnits>& leftoverUnitsByHerb, const PasteAmounts& pasteOnHand,
                               const MixologyOptions& options) {
  MixologyResult result;
  result.pasteOnHand = pasteOnHand;
  for (const HerbUnits& entry : leftoverUnitsByHerb) {
    // The negated test drops NaN units as well as zero and negative ones.
    if (!entry.herb || !(entry.units > 0)) continue;
    result.pasteFromHerbs[entry.herb->paste] += entry.units * entry.herb->pastePerHerb;
    result.leftoverHerbUnits += entry.units;
  }
  result.paste = {result.pasteFromHerbs.mox + pasteOnHand.mox, result.pasteFromHerbs.aga + pasteOnHand.aga,
                  result.pasteFromHerbs.lye + pasteOnHand.lye};
  for (PasteAmounts* amounts : {&result.pasteFromHerbs, &result.paste}) {
    for (double* value : {&amounts->mox, &amounts->aga, &amounts->lye}) {
      if (!std::isfinite(*value)) *value = 0;
    }
  }
  if (!std::isfinite(result.leftoverHerbUnits)) result.leftoverHerbUnits = 0;
  // Copied after the non-finite amounts are zeroed, so the locked return below reports the whole
  // pool as left over.
  result.leftoverPaste = result.paste;

  if (options.gateByLevel && options.herbloreLevel < MIXOLOGY_MIN_LEVEL) {
    result.locked = true;
    return result;
  }

  result.refiningXp = REFINING_XP_PER_HERB * result.leftoverHerbUnits;
  unsigned available = 0;
  for (std::size_t i = 0; i < REWARD_RECIPES.size(); ++i) {
    // Bit i stands for table position i, the numbering the search expects.
    if (!options.gateByLevel || !(REWARD_RECIPES[i].level > options.herbloreLevel)) available |= 1u << i;
  }
  result.recipeUsage = mix::searchBestMix(available, result.paste);

  double potions = 0;
  PasteAmounts used;
  for (const RecipeUse& use : result.recipeUsage) {
    result.deliveryXp += use.recipe->xp * use.count;
    potions += use.count;
    used.mox += use.recipe->cost.mox * use.count;
    used.aga += use.recipe->cost.aga * use.count;
    used.lye += use.recipe->cost.lye * use.count;
  }
  // One subtraction per colour, so a mix that uses a pool up leaves 0 rather than
  // a rounding residue; what rounding still leaves below 0 is 0.
  for (PasteColour colour : {PasteColour::Mox, PasteColour::Aga, PasteColour::Lye}) {
    result.leftoverPaste[colour] = std::max(0.0, result.paste[colour] - used[colour]);
  }
  result.speedupXp = SPEEDUP_XP_PER_POTION * potions;
  result.totalXp = result.refiningXp + result.deliveryXp + result.speedupXp;
  for (double* value : {&result.refiningXp, &result.deliveryXp, &result.speedupXp, &result.totalXp,
                        &result.leftoverPaste.mox, &result.leftoverPaste.aga, &result.leftoverPaste.lye}) {
    if (!std::isfinite(*value)) *value = 0;
  }
  return result;
}

}  // namespace harthwick::herblore
