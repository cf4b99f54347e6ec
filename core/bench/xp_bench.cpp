/*
 * Times the XP table lookups: level from XP directly, and XP from level through dispatch::call.
 */
#include <benchmark/benchmark.h>

#include "harthwick/dispatch.hpp"
#include "harthwick/xp.hpp"

namespace {

void BM_LevelForXp(benchmark::State& state) {
  double xp = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(harthwick::xp::levelForXp(xp));
    // Runs 0, 12,345 and on to 13,011,930, then restarts at 0.
    xp = xp > 13'000'000 ? 0 : xp + 12'345;
  }
}
BENCHMARK(BM_LevelForXp);

void BM_DispatchXpForLevel(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(harthwick::dispatch::call("xpForLevel", R"({"level":99})"));
}
BENCHMARK(BM_DispatchXpForLevel);

}  // namespace
