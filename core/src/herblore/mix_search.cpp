#include "mix_search.hpp"

namespace harthwick::herblore::mix {

std::vector<RecipeUse> searchBestMix(unsigned available, const PasteAmounts& pool) {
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
      const std::span<const RewardRecipe* const> span(subset.data(), k);
      const auto result = bestRecipeMix(span, pool);
      if (!result || !(result->value > bestValue + BETTER_BY)) return;
      bestValue = result->value;
      mix.clear();
      for (int i = 0; i < k; ++i) {
        if (result->counts[i] > MIN_KEPT_COUNT) mix.push_back({subset[i], result->counts[i]});
      }
    });
  }
  return mix;
}

}  // namespace harthwick::herblore::mix
