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
  return std::floor(low * (99 - level) / 98 + high * (level - 1) / 98 + 0.5) + 1;
}

double herbsPerSeed(double lives, double saved) {
  const double chanceToSave = std::clamp(saved / 256, 0.0, 1.0);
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

double expectedYieldPerSeed(const Herb& herb, const FarmingSettings& farming) {
  const double lives = COMPOST_LIVES[compostIndex(farming.compost)];
  const double level = std::isnan(farming.farmingLevel) ? 1 : std::clamp(std::floor(farming.farmingLevel), 1.0, 99.0);

  struct Group {
    double saved;
    int patches;
  };
  std::array<Group, HERB_PATCH_COUNT> groups{};
  std::size_t groupCount = 0;
  for (std::size_t i = 0; i < HERB_PATCH_COUNT; ++i) {
    const auto patch = static_cast<HerbPatch>(i);
    if (!farming.herbPatches.includes(patch)) continue;
    const double saved = savedOutOf256(herb, level, saveBonusPercent(patch, farming));
    const auto end = groups.begin() + static_cast<std::ptrdiff_t>(groupCount);
    const auto group = std::find_if(groups.begin(), end, [&](const Group& g) { return g.saved == saved; });
    if (group == end) {
      groups[groupCount++] = {saved, 1};
    } else {
      ++group->patches;
    }
  }

  if (groupCount == 1) return herbsPerSeed(lives, groups[0].saved);
  double herbs = 0;
  int patches = 0;
  for (std::size_t i = 0; i < groupCount; ++i) {
    herbs += groups[i].patches * herbsPerSeed(lives, groups[i].saved);
    patches += groups[i].patches;
  }
  return herbs / patches;
}

}  // namespace harthwick::herblore
