/*
 * Estimates how many herbs a planted seed yields, averaged over the patches in use. Gear and diary
 * bonuses raise a patch's chance to save a harvest life, the compost sets the number of lives, and
 * the two together give the expected harvest. Patches with the same chance are pooled into groups,
 * so the yield is computed once per distinct chance and weighted by patch count.
 */
#include "harthwick/herblore/seed_yield.hpp"

#include <algorithm>
#include <cmath>

namespace harthwick::herblore {

namespace {

// The numerator of the chance to save, out of 256: the herb's end points
// raised by the bonus (whole percent, integer arithmetic, floored), then
// interpolated by level as the game does.
double savedOutOf256(const Herb& herb, double level, int bonusPercent) {
  const double low = herb.ctsLow * (100 + bonusPercent) / 100;
  const double high = herb.ctsHigh * (100 + bonusPercent) / 100;
  // At level 1 only the low end counts, at level 99 only the high end. Ends of 25 and 80 with a
  // 10% bonus become 27 and 88; at level 50 both weigh 49/98, so 13.5 + 44 + 0.5 floors to 58, and
  // the added 1 makes 59 out of 256.
  return std::floor(low * (99 - level) / 98 + high * (level - 1) / 98 + 0.5) + 1;
}

double herbsPerSeed(double lives, double chanceToSave) {
  // A harvest costs a life with probability 1 - chanceToSave, so 6 lives at a chance of 0.25 give
  // 8 herbs on average. A chance of 1 would divide by zero, and the infinite result is returned as
  // 0.
  const double herbs = lives / (1 - chanceToSave);
  return std::isfinite(herbs) ? herbs : 0;
}

}  // namespace

std::optional<HerbPatch> herbPatchFromId(std::string_view id) {
  for (std::size_t i = 0; i < HERB_PATCHES.size(); ++i) {
    if (HERB_PATCHES[i].id == id) return static_cast<HerbPatch>(i);
  }
  return std::nullopt;
}

std::optional<KandarinDiary> kandarinDiaryFromKey(std::string_view key) {
  for (std::size_t i = 0; i < KANDARIN_DIARY_KEYS.size(); ++i) {
    if (KANDARIN_DIARY_KEYS[i] == key) return static_cast<KandarinDiary>(i);
  }
  return std::nullopt;
}

// Bonuses are summed, not compounded. The diary bonuses depend on the patch, which is why patches
// can end up in different chance groups.
int saveBonusPercent(HerbPatch patch, const FarmingSettings& farming) {
  int percent = 0;
  if (farming.magicSecateurs) percent += MAGIC_SECATEURS_BONUS;
  if (farming.farmingCape) percent += FARMING_CAPE_BONUS;
  if (farming.attasPlant) percent += ATTAS_PLANT_BONUS;
  if (patch == HerbPatch::Catherby) percent += KANDARIN_DIARY_BONUS[kandarinDiaryIndex(farming.kandarinDiary)];
  if (farming.kourendHardDiary && (patch == HerbPatch::Hosidius || patch == HerbPatch::FarmingGuild))
    percent += KOUREND_HARD_DIARY_BONUS;
  return percent;
}

SeedHarvest seedHarvest(const Herb& herb, const FarmingSettings& farming) {
  SeedHarvest out;
  out.lives = COMPOST_LIVES[compostIndex(farming.compost)];
  // NaN is handled apart because clamp would let it through. A level of 70.8 counts as 70, and 120
  // as 99.
  const double level = std::isnan(farming.farmingLevel) ? 1 : std::clamp(std::floor(farming.farmingLevel), 1.0, 99.0);
  for (std::size_t i = 0; i < HERB_PATCH_COUNT; ++i) {
    const auto patch = static_cast<HerbPatch>(i);
    if (!farming.herbPatches.includes(patch)) continue;
    const double chance = std::clamp(savedOutOf256(herb, level, saveBonusPercent(patch, farming)) / 256, 0.0, 1.0);
    const auto end = out.groups.begin() + static_cast<std::ptrdiff_t>(out.groupCount);
    // Exact equality is enough, since patches with equal bonuses go through identical arithmetic.
    // The search stops at groupCount so that unfilled slots are never matched.
    const auto group =
        std::find_if(out.groups.begin(), end, [&](const PatchChanceGroup& g) { return g.chanceToSave == chance; });
    if (group == end) {
      out.groups[out.groupCount++] = {chance, 1};
    } else {
      ++group->patches;
    }
    ++out.patchCount;
  }
  return out;
}

double expectedYieldPerSeed(const Herb& herb, const FarmingSettings& farming) {
  const SeedHarvest harvest = seedHarvest(herb, farming);
  const double lives = harvest.lives;
  if (harvest.groupCount == 1) return herbsPerSeed(lives, harvest.groups[0].chanceToSave);
  double herbs = 0;
  for (std::size_t i = 0; i < harvest.groupCount; ++i) {
    // Weighted by patches: three patches at 8 herbs and one at 12 average (24 + 12) / 4 = 9.
    herbs += harvest.groups[i].patches * herbsPerSeed(lives, harvest.groups[i].chanceToSave);
  }
  return herbs / harvest.patchCount;
}

}  // namespace harthwick::herblore
