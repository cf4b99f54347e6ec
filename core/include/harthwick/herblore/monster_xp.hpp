// What a monster's herb and seed drops are worth in Herblore XP, and the
// ranking of farmable monsters by XP per kill.
#pragma once

#include <string_view>
#include <vector>

#include "harthwick/herblore/allocation.hpp"
#include "harthwick/herblore/bank.hpp"
#include "harthwick/herblore/monsters.hpp"

namespace harthwick::herblore {

// Amounts are over the number of kills asked for (per hour for a kill rate).
struct MonsterHerbRow {
  const Herb* herb;
  double seedsPerHour;
  double herbsPerHour;       // direct herbs plus herbs grown from the seeds
  const Potion* bestPotion;  // best potion without quest lock, or nullptr
  double potionXpPerHour;
};

struct HerbDrops {
  std::vector<HerbUnits> herbUnits;  // herbs per herb, direct-drop herbs first, then seed-only herbs
  std::vector<MonsterHerbRow> rows;  // by herbsPerHour, highest first
  double totalSeeds = 0;
  double totalDirectHerbs = 0;
  double totalHerbsFromSeeds = 0;
  double potionXp = 0;  // everything as its best potion
};

HerbDrops herbDropsForKills(const Monster& monster, double kills, const FarmingSettings& farming);

struct ConfiguredXp {
  double potionXpPerHour = 0;
  double mixologyXpPerHour = 0;
  double totalXpPerHour = 0;
};

// The user's Bank setup: enabled potions and pins, the rest to Mixology (gate honoured).
ConfiguredXp configuredXp(const std::vector<HerbUnits>& herbUnits, const AllocationOptions& options);

struct MonsterResult {
  std::vector<MonsterHerbRow> rows;
  double totalSeedsPerHour = 0;
  double totalHerbsPerHour = 0;
  double potionXpPerHour = 0;    // all as potions
  double mixologyXpPerHour = 0;  // all as Mixology, at Herblore 99 with the gate off
  ConfiguredXp configured;
};

MonsterResult monsterResult(const Monster& monster, double killsPerHour, const FarmingSettings& farming,
                            const AllocationOptions& options);

struct RankingEntry {
  const Monster* monster;
  double xpPerKill;
};

// Farmable monsters (neither boss nor superior) in table order.
std::vector<const Monster*> farmableMonsters();

// XP per kill of farmable monsters [offset, offset + count), in table order (one batch).
std::vector<RankingEntry> rankFarmableBatch(std::size_t offset, std::size_t count, const FarmingSettings& farming,
                                            const AllocationOptions& options);

// Highest XP per kill first; equal values keep table order.
void sortRanking(std::vector<RankingEntry>& entries);

std::vector<RankingEntry> rankFarmableMonsters(const FarmingSettings& farming, const AllocationOptions& options);

}  // namespace harthwick::herblore
