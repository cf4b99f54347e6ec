// The farming yield model: how many herbs one seed grows into, from the Farming
// level, the compost, and every bonus to the chance of saving a harvest life
// (magic secateurs, Farming cape, Attas plant, diary rewards at some patches),
// averaged over the herb patches of the player's run.
#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <optional>
#include <string_view>

#include "harthwick/herblore/data.hpp"

namespace harthwick::herblore {

enum class HerbPatch {
  Falador,
  Catherby,
  Ardougne,
  PortPhasmatys,
  Hosidius,
  FarmingGuild,
  TrollStronghold,
  Weiss,
  HarmonyIsland,
  CivitasIllaFortis,
};

struct HerbPatchInfo {
  std::string_view id;
  std::string_view name;
};

// Indexed by HerbPatch; the order the patch choice lists them.
inline constexpr std::array<HerbPatchInfo, 10> HERB_PATCHES = {{
    {"falador", "Falador"},
    {"catherby", "Catherby"},
    {"ardougne", "Ardougne"},
    {"port-phasmatys", "Port Phasmatys"},
    {"hosidius", "Hosidius"},
    {"farming-guild", "Farming Guild"},
    {"troll-stronghold", "Troll Stronghold"},
    {"weiss", "Weiss"},
    {"harmony-island", "Harmony Island"},
    {"civitas-illa-fortis", "Civitas illa Fortis"},
}};

inline constexpr std::size_t HERB_PATCH_COUNT = HERB_PATCHES.size();

constexpr std::size_t herbPatchIndex(HerbPatch patch) { return static_cast<std::size_t>(patch); }
std::optional<HerbPatch> herbPatchFromId(std::string_view id);

// The patches a player plants; none chosen reads as all ten (a run has at least one patch).
struct HerbPatchSet {
  std::bitset<HERB_PATCH_COUNT> chosen;

  HerbPatchSet& add(HerbPatch patch) {
    chosen.set(herbPatchIndex(patch));
    return *this;
  }
  bool includes(HerbPatch patch) const { return chosen.none() || chosen.test(herbPatchIndex(patch)); }
  std::size_t size() const { return chosen.none() ? HERB_PATCH_COUNT : chosen.count(); }
  bool isAll() const { return size() == HERB_PATCH_COUNT; }
};

enum class KandarinDiary { None, Medium, Hard, Elite };

// Indexed by KandarinDiary.
inline constexpr std::array<std::string_view, 4> KANDARIN_DIARY_KEYS = {"none", "medium", "hard", "elite"};
inline constexpr std::array<std::string_view, 4> KANDARIN_DIARY_LABELS = {"None", "Medium", "Hard", "Elite"};

constexpr std::size_t kandarinDiaryIndex(KandarinDiary tier) { return static_cast<std::size_t>(tier); }
std::optional<KandarinDiary> kandarinDiaryFromKey(std::string_view key);

// Bonuses to the chance to save a harvest life, in whole percent. The bonuses
// that apply at a patch add up into one factor (100 + sum) / 100.
inline constexpr int MAGIC_SECATEURS_BONUS = 10;  // every herb patch
inline constexpr int FARMING_CAPE_BONUS = 5;      // every herb patch
inline constexpr int ATTAS_PLANT_BONUS = 5;       // every herb patch, while it grows in the anima patch
// Catherby only, by the highest Kandarin tier done (the tiers do not stack).
inline constexpr std::array<int, 4> KANDARIN_DIARY_BONUS = {0, 5, 10, 15};
inline constexpr int KOUREND_HARD_DIARY_BONUS = 5;  // Hosidius and the Farming Guild

struct FarmingSettings {
  double farmingLevel = 99;
  Compost compost = Compost::Ultra;
  bool magicSecateurs = true;
  bool farmingCape = false;
  bool attasPlant = false;
  KandarinDiary kandarinDiary = KandarinDiary::None;
  bool kourendHardDiary = false;
  HerbPatchSet herbPatches{};  // none chosen: all ten
};

// The sum of the bonuses that apply at this patch, in percent.
int saveBonusPercent(HerbPatch patch, const FarmingSettings& farming);

// The chosen patches grouped by their chance to save a life, in patch order of
// each chance's first patch.
struct PatchChanceGroup {
  double chanceToSave = 0;  // 0 … 1
  int patches = 0;
};

struct SeedHarvest {
  int lives = 0;
  int patchCount = 0;  // the patches of all groups
  std::array<PatchChanceGroup, HERB_PATCH_COUNT> groups{};
  std::size_t groupCount = 0;
};

SeedHarvest seedHarvest(const Herb& herb, const FarmingSettings& farming);

// Expected herbs from one seed: lives / (1 - chance to save), averaged over the
// chosen patches. Patches are grouped by their chance, each chance weighted by
// its number of patches; when every chosen patch has the same chance the
// result is that one value, not a mean of equal values.
double expectedYieldPerSeed(const Herb& herb, const FarmingSettings& farming);

}  // namespace harthwick::herblore
