/*
 * Times ranking the farmable monsters, with default options and with no potions enabled, and
 * working out the result for a single monster.
 */
#include <benchmark/benchmark.h>

#include "harthwick/herblore/monster_xp.hpp"

namespace {

namespace hb = harthwick::herblore;

void BM_RankFarmableMonsters(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(hb::rankFarmableMonsters({}, {}));
}
BENCHMARK(BM_RankFarmableMonsters)->Unit(benchmark::kMillisecond);

void BM_RankFarmableMonstersAllToMixology(benchmark::State& state) {
  hb::AllocationOptions options;
  // The empty set replaces PotionIdSet::defaults(), which AllocationOptions would otherwise start
  // with.
  options.enabledPotionIds = hb::PotionIdSet();
  for (auto _ : state) benchmark::DoNotOptimize(hb::rankFarmableMonsters({}, options));
}
BENCHMARK(BM_RankFarmableMonstersAllToMixology)->Unit(benchmark::kMillisecond);

void BM_MonsterResult(benchmark::State& state) {
  // Looked up once, outside the timing. The loop dereferences the pointer, so id 2 must name a
  // monster.
  const hb::Monster* spectre = hb::findMonster(2);
  for (auto _ : state) benchmark::DoNotOptimize(hb::monsterResult(*spectre, 250, {}, {}));
}
BENCHMARK(BM_MonsterResult)->Unit(benchmark::kMicrosecond);

}  // namespace
