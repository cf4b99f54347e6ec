// Mastering Mixology: leftover herbs ground into paste, pooled with banked paste
// and spent on the best continuous mix of reward potions.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "harthwick/herblore/allocation.hpp"
#include "harthwick/herblore/bank.hpp"
#include "harthwick/herblore/data.hpp"

namespace harthwick::herblore {

inline constexpr int MAX_MIX_RECIPES = 3;

// A small dense linear system (at most 3 unknowns): A x = b.
struct SquareSystem {
  int size = 0;
  std::array<std::array<double, MAX_MIX_RECIPES + 1>, MAX_MIX_RECIPES> augmented{};  // [A | b]
};

// Gauss-Jordan elimination with partial pivoting; nullopt when singular (pivot not above 1e-7).
std::optional<std::array<double, MAX_MIX_RECIPES>> solveSquareSystem(SquareSystem system);

struct RecipeMix {
  std::array<double, MAX_MIX_RECIPES> counts{};
  double value = 0;  // sum of (xp + speed-up XP) x count
};

// The best counts of 1 to 3 recipes for a paste pool, found by visiting the vertices
// of the feasible region; nullopt when no vertex is feasible.
std::optional<RecipeMix> bestRecipeMix(std::span<const RewardRecipe* const> recipes, const PasteAmounts& pool);

struct RecipeUse {
  const RewardRecipe* recipe;
  double count;
};

struct MixologyOptions {
  double herbloreLevel = 99;
  bool gateByLevel = false;
};

struct MixologyResult {
  PasteAmounts pasteFromHerbs;
  PasteAmounts pasteOnHand;
  PasteAmounts paste;
  PasteAmounts leftoverPaste;
  std::vector<RecipeUse> recipeUsage;
  double refiningXp = 0;
  double deliveryXp = 0;
  double speedupXp = 0;
  double totalXp = 0;
  double leftoverHerbUnits = 0;
  bool locked = false;
};

MixologyResult computeMixology(const std::vector<HerbUnits>& leftoverUnitsByHerb, const PasteAmounts& pasteOnHand,
                               const MixologyOptions& options);

}  // namespace harthwick::herblore
