/*
 * Estimates the XP from killing monsters by turning drop rates into herb units and passing these
 * through potion allocation and Mixology. herbDropsForKills supplies the herbs for both
 * monsterResult, which details one monster per hour, and the ranking, which compares monsters by a
 * single kill. configuredXp follows the player's options: herbs are allocated to potions first and
 * only the leftovers reach Mixology. A ranking can be built in batches, which stay in table order
 * until sortRanking is run on the collected entries.
 */
#include "harthwick/herblore/monster_xp.hpp"

#include <algorithm>
#include <cmath>

#include "harthwick/herblore/mixology.hpp"
#include "harthwick/numbers.hpp"

namespace harthwick::herblore {

namespace {

// On equal XP the earlier potion stays. Null means the herb has no potion free of quest locks;
// levels are not looked at here.
const Potion* bestUnlockedPotion(const Herb& herb) {
  const Potion* best = nullptr;
  for (const Potion* potion : potionsByHerb(herb)) {
    if (potion->isQuestLocked()) continue;
    if (!best || potion->xp > best->xp) best = potion;
  }
  return best;
}

struct HerbTally {
  const Herb* herb = nullptr;
  std::string_view herbId;
  double seeds = 0;
  double direct = 0;
};

// The reference lasts only until the next call adds a tally, since growing the vector may move its
// elements. Callers therefore use it at once.
HerbTally& tallyFor(std::vector<HerbTally>& tallies, std::string_view herbId) {
  for (auto& t : tallies) {
    if (t.herbId == herbId) return t;
  }
  tallies.push_back({herbById(herbId), herbId});
  return tallies.back();
}

}  // namespace

HerbDrops herbDropsForKills(const Monster& monster, double kills, const FarmingSettings& farming) {
  // Direct-drop herbs in order of first occurrence, then herbs seen only as seeds.
  std::vector<HerbTally> direct, seedOnly;
  for (const MonsterDrop& drop : monster.drops) {
    if (drop.kind != DropKind::Seed) tallyFor(direct, drop.herbId).direct += kills * drop.perKill;
  }
  for (const MonsterDrop& drop : monster.drops) {
    if (drop.kind != DropKind::Seed) continue;
    // Seeds join the tally of a herb that also drops directly, so one herb yields one row.
    auto inDirect =
        std::find_if(direct.begin(), direct.end(), [&](const HerbTally& t) { return t.herbId == drop.herbId; });
    (inDirect != direct.end() ? *inDirect : tallyFor(seedOnly, drop.herbId)).seeds += kills * drop.perKill;
  }
  direct.insert(direct.end(), seedOnly.begin(), seedOnly.end());

  HerbDrops out;
  for (const HerbTally& tally : direct) {
    // An id that matches no herb is left out of the units, the rows and the totals alike.
    if (!tally.herb) continue;
    // With 200 kills at 0.05 seeds each there are 10 seeds; an expected yield of 8 herbs would
    // make that 80 herbs.
    const double fromSeeds = tally.seeds * expectedYieldPerSeed(*tally.herb, farming);
    const double herbs = tally.direct + fromSeeds;
    out.herbUnits.push_back({tally.herb, herbs});
    const Potion* best = bestUnlockedPotion(*tally.herb);
    const double potionXp = best ? herbs * best->xp : 0;
    out.totalSeeds += tally.seeds;
    out.totalDirectHerbs += tally.direct;
    out.totalHerbsFromSeeds += fromSeeds;
    out.potionXp += potionXp;
    out.rows.push_back({tally.herb, tally.seeds, herbs, best, potionXp});
  }
  // Only the rows are sorted; herbUnits keeps the drop order. Equal rows keep that order too.
  std::stable_sort(out.rows.begin(), out.rows.end(),
                   [](const MonsterHerbRow& a, const MonsterHerbRow& b) { return a.herbsPerHour > b.herbsPerHour; });
  return out;
}

ConfiguredXp configuredXp(const std::vector<HerbUnits>& herbUnits, const AllocationOptions& options) {
  const AllocationResult allocation = allocate(herbUnits, options);
  const PotionXpResult potions = computePotionXp(allocation.choiceByHerb, herbUnits);
  const MixologyResult mixology =
      computeMixology(allocation.leftoverUnitsByHerb, PasteAmounts{}, {options.herbloreLevel, options.gateByLevel});
  ConfiguredXp out;
  out.potionXpPerHour = finiteOrZero(potions.subtotal);
  out.mixologyXpPerHour = finiteOrZero(mixology.totalXp);
  out.totalXpPerHour = out.potionXpPerHour + out.mixologyXpPerHour;
  return out;
}

MonsterResult monsterResult(const Monster& monster, double killsPerHour, const FarmingSettings& farming,
                            const AllocationOptions& options) {
  const double kills = std::isfinite(killsPerHour) ? std::max(0.0, killsPerHour) : 0;
  HerbDrops drops = herbDropsForKills(monster, kills, farming);
  MonsterResult out;
  out.totalSeedsPerHour = drops.totalSeeds;
  out.totalHerbsPerHour = drops.totalDirectHerbs + drops.totalHerbsFromSeeds;
  out.potionXpPerHour = drops.potionXp;
  // All herbs go to Mixology here with level gating off, while potionXpPerHour spends the same
  // herbs on potions. The two figures are alternatives and must not be added; `configured` holds
  // the split that can be.
  out.mixologyXpPerHour = computeMixology(drops.herbUnits, PasteAmounts{}, {99, false}).totalXp;
  out.configured = configuredXp(drops.herbUnits, options);
  out.rows = std::move(drops.rows);
  return out;
}

std::vector<const Monster*> farmableMonsters() {
  std::vector<const Monster*> out;
  for (const Monster& m : MONSTERS) {
    if (!m.isBoss && !m.isSuperior) out.push_back(&m);
  }
  return out;
}

std::vector<RankingEntry> rankFarmableBatch(std::size_t offset, std::size_t count, const FarmingSettings& farming,
                                            const AllocationOptions& options) {
  // Built on the first call and reused by later batches, so offsets mean the same monster each
  // time.
  static const std::vector<const Monster*> farmable = farmableMonsters();
  std::vector<RankingEntry> out;
  // Comparing i - offset with count avoids the overflow that offset + count could cause. An offset
  // past the end gives an empty batch.
  for (std::size_t i = offset; i < farmable.size() && i - offset < count; ++i) {
    const HerbDrops drops = herbDropsForKills(*farmable[i], 1, farming);
    out.push_back({farmable[i], configuredXp(drops.herbUnits, options).totalXpPerHour});
  }
  return out;
}

// Equal entries keep their given order, so batches must be joined in offset order to match
// rankFarmableMonsters.
void sortRanking(std::vector<RankingEntry>& entries) {
  std::stable_sort(entries.begin(), entries.end(),
                   [](const RankingEntry& a, const RankingEntry& b) { return a.xpPerKill > b.xpPerKill; });
}

std::vector<RankingEntry> rankFarmableMonsters(const FarmingSettings& farming, const AllocationOptions& options) {
  std::vector<RankingEntry> entries = rankFarmableBatch(0, MONSTER_COUNT, farming, options);
  sortRanking(entries);
  return entries;
}

}  // namespace harthwick::herblore
