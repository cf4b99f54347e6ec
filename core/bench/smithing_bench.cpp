/*
 * Times the Smithing foundry planner and its per-band strategy suggestions, each called directly
 * and through dispatch::call, plus the blast furnace operation through dispatch alone. The direct
 * runs take their settings from one helper and the dispatched ones from a matching JSON text, so
 * each pair can be compared.
 */
#include <benchmark/benchmark.h>

#include "harthwick/dispatch.hpp"
#include "harthwick/smithing/blast_furnace.hpp"
#include "harthwick/smithing/foundry_planner.hpp"

namespace {

using namespace harthwick::smithing;

// Five picked bands from level 1 to 99 with every unlock and tier-C shops.
SmithingSettings fiveBandsEveryUnlock() {
  SmithingSettings settings;
  settings.levels.currentLevel = 1;
  settings.levels.targetLevel = 99;
  settings.unlocks = ALL_UNLOCKS;
  settings.includeTierC = true;
  settings.ownedBars[metalIndex(Metal::Iron)] = 500;
  // One alloy for each band, lowest first; FIVE_BANDS_JSON names the same five by level.
  settings.selections = {alloyById("bronze-iron-9-19"), alloyById("iron-steel-14-14"), alloyById("steel-mithril-14-14"),
                         alloyById("mithril-adamant-14-14"), alloyById("adamant-rune-14-14")};
  return settings;
}

// Repeats the levels, iron bars and alloys of fiveBandsEveryUnlock by hand. Change both together,
// or the direct and dispatched timings no longer measure the same plan.
constexpr const char* FIVE_BANDS_JSON =
    R"({"currentLevel":1,"targetLevel":99,"includeTierC":true,"ownedBars":{"iron":500},
        "unlocks":["members","ds1","qp32","sote","cots","giantDwarf","warriorsGuild"],
        "selections":{"1":"bronze-iron-9-19","30":"iron-steel-14-14","50":"steel-mithril-14-14",
                      "70":"mithril-adamant-14-14","85":"adamant-rune-14-14"}})";

void BM_FoundryPlan(benchmark::State& state) {
  const SmithingSettings settings = fiveBandsEveryUnlock();
  for (auto _ : state) benchmark::DoNotOptimize(planFromSettings(settings));
}
BENCHMARK(BM_FoundryPlan)->Unit(benchmark::kMicrosecond);

void BM_DispatchFoundryPlan(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(harthwick::dispatch::call("smithing.foundryPlan", FIVE_BANDS_JSON));
}
BENCHMARK(BM_DispatchFoundryPlan)->Unit(benchmark::kMicrosecond);

void BM_StrategyBands(benchmark::State& state) {
  const SmithingSettings settings = fiveBandsEveryUnlock();
  // Derived once here, so the conversion from settings is not timed, while planBands below is.
  const StrategyOptions options = strategyOptionsOf(settings);
  for (auto _ : state) {
    // planBands runs once per iteration, so one reported time covers the suggestions for all its
    // bands together.
    for (const Band& band : planBands(0, 99, false)) benchmark::DoNotOptimize(suggestStrategiesForBand(band, options));
  }
}
BENCHMARK(BM_StrategyBands)->Unit(benchmark::kMicrosecond);

void BM_DispatchStrategyBands(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(harthwick::dispatch::call("smithing.strategyBands", FIVE_BANDS_JSON));
}
BENCHMARK(BM_DispatchStrategyBands)->Unit(benchmark::kMicrosecond);

void BM_DispatchBlastFurnace(benchmark::State& state) {
  // An empty object leaves every field out, so this runs on the operation's defaults with next to
  // no JSON to read.
  for (auto _ : state) benchmark::DoNotOptimize(harthwick::dispatch::call("smithing.blastFurnace", "{}"));
}
BENCHMARK(BM_DispatchBlastFurnace)->Unit(benchmark::kMicrosecond);

}  // namespace
