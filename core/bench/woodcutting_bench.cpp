// Each plan is recomputed on every settings change; the target is under 5 µs.
#include <benchmark/benchmark.h>

#include "harthwick/dispatch.hpp"
#include "harthwick/fletching/settings.hpp"
#include "harthwick/woodcutting/plans.hpp"

namespace {

using harthwick::fletching::FletchingSettings;
using harthwick::woodcutting::WoodcuttingSettings;

void BM_LogsToLevelPlan(benchmark::State& state) {
  WoodcuttingSettings settings;
  for (auto _ : state) {
    benchmark::DoNotOptimize(harthwick::woodcutting::logsToLevelPlan(settings));
    // Steps the level through 1 to 99 and round again (98 gives 99, 99 gives 1), so the time is an
    // average over levels and not the cost of one repeated input.
    settings.levels.currentLevel = settings.levels.currentLevel % 99 + 1;
  }
}
BENCHMARK(BM_LogsToLevelPlan);

void BM_GatherTimePlan(benchmark::State& state) {
  WoodcuttingSettings settings;
  settings.fellingAxeRations = true;
  for (auto _ : state) {
    benchmark::DoNotOptimize(harthwick::woodcutting::gatherTimePlan(settings));
    settings.levels.currentLevel = settings.levels.currentLevel % 99 + 1;
  }
}
BENCHMARK(BM_GatherTimePlan);

void BM_ValeTotemsPlan(benchmark::State& state) {
  FletchingSettings settings;
  for (auto _ : state) {
    benchmark::DoNotOptimize(harthwick::fletching::valeTotemsPlan(settings));
    // The Woodcutting level is varied here, not the Fletching one, which stays at its default of
    // 20; it decides which axe the chop-during mode can swing.
    settings.woodcuttingLevel = settings.woodcuttingLevel % 99 + 1;
  }
}
BENCHMARK(BM_ValeTotemsPlan);

// The same plans as the pages get them: settings JSON in, rows JSON out.
void BM_DispatchPlan(benchmark::State& state, const char* operation) {
  // The level is fixed at 70, unlike the sweeps above, so these times are for one input.
  for (auto _ : state) benchmark::DoNotOptimize(harthwick::dispatch::call(operation, R"({"currentLevel":70})"));
}
// The second argument only labels the report, as BM_DispatchPlan/logsToLevel; the third is passed
// as the operation.
BENCHMARK_CAPTURE(BM_DispatchPlan, logsToLevel, "woodcutting.logsToLevelPlan");
BENCHMARK_CAPTURE(BM_DispatchPlan, gatherTime, "woodcutting.gatherTimePlan");
BENCHMARK_CAPTURE(BM_DispatchPlan, valeTotems, "fletching.valeTotemsPlan");

}  // namespace
