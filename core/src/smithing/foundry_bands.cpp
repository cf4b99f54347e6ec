// Level bands and the sword-by-sword simulation of the picked bands.
#include <algorithm>
#include <cmath>

#include "harthwick/smithing/foundry_planner.hpp"
#include "harthwick/xp.hpp"

namespace harthwick::smithing {

std::vector<Band> planBands(std::int64_t x0, int targetLevel, bool grog) {
  const std::int64_t targetXp = xp::xpForLevel(targetLevel);
  std::vector<Band> bands;
  if (targetXp <= x0) return bands;

  std::array<std::int64_t, BAND_COUNT> startXp{};
  for (std::size_t i = 0; i < BAND_COUNT; ++i) {
    const int bracket = BAND_BRACKETS[i];
    // Grog opens the bands four levels early, except the first, which has to start at level 1.
    startXp[i] = xp::xpForLevel(bracket == 1 ? 1 : bracket - (grog ? 4 : 0));
  }
  std::size_t at = 0;
  // The start values ascend, so the last match is the band that x0 lies in.
  for (std::size_t i = 0; i < BAND_COUNT; ++i)
    if (startXp[i] <= x0) at = i;

  // Bands join without gaps: each starts at the XP where the one before ended, and the last is cut
  // at the target.
  for (std::int64_t x = x0; x < targetXp && at < BAND_COUNT; ++at) {
    const std::int64_t end = at + 1 < BAND_COUNT ? std::min(targetXp, startXp[at + 1]) : targetXp;
    bands.push_back({BAND_BRACKETS[at], BAND_KEYS[at], xp::levelForXp(static_cast<double>(x)),
                     xp::levelForXp(static_cast<double>(end)), x, end});
    x = end;
  }
  return bands;
}

std::vector<std::optional<SimulatedBand>> simulateSelectedBands(std::span<const Band> bands,
                                                                std::span<const std::int64_t> xpPerSword) {
  std::vector<std::optional<SimulatedBand>> simulated(bands.size());
  std::optional<std::int64_t> carry;
  for (std::size_t i = 0; i < bands.size(); ++i) {
    const std::int64_t perSword = i < xpPerSword.size() ? xpPerSword[i] : 0;
    if (perSword <= 0) {
      // Without a pick the chain breaks, and the next picked band starts at its own planned XP.
      carry.reset();
      continue;
    }
    const std::int64_t start = carry.value_or(bands[i].startXp);
    const std::int64_t missing = std::max<std::int64_t>(0, bands[i].endXp - start);
    // Whole swords overshoot, and the excess carries over: from 1,000 to 2,000 XP at 300 each
    // takes 4 swords and ends at 2,200. A band already passed by the carry gets 0 swords.
    const std::int64_t swords = (missing + perSword - 1) / perSword;
    const std::int64_t end = start + swords * perSword;
    simulated[i] = SimulatedBand{start, end, swords};
    carry = end;
  }
  return simulated;
}

}  // namespace harthwick::smithing
