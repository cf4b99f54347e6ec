/*
 * Times the Herblore calculator on a small example bank, a generated 10,000-line export and a
 * fixed paste pool. The bank computation and the parser are each run twice, once called directly
 * and once through dispatch::call with JSON arguments, so the gap between the two is the cost of
 * the JSON layer. Inputs are built before each timed loop and so stay out of the figures.
 */
#include <benchmark/benchmark.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "harthwick/dispatch.hpp"
#include "harthwick/herblore/compute.hpp"

namespace {

namespace hb = harthwick::herblore;

// Binary mode keeps the fixture's line ends as they are on disk. A file that cannot be opened
// gives an empty string, not an error.
std::string exampleBank() {
  std::ifstream in(HARTHWICK_SOURCE_DIR "/core/test/herblore/fixtures/example_bank.txt", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A Bank Memory style export: a header line, then 10,000 item lines with CRLF ends,
// mixing herb forms, paste, repeats and unrelated items.
std::string largeExport() {
  std::string text = "Item id\tItem name\tItem quantity\r\n";
  for (int i = 0; i < 10'000; ++i) {
    const auto& herb = hb::HERBS[i % hb::HERBS.size()];
    switch (i % 4) {
      case 0:
        text += std::to_string(herb.grimyId) + "\tGrimy " + std::string(herb.name);
        break;
      case 1:
        text += std::to_string(herb.seedId) + "\t" + std::string(herb.name) + " seed";
        break;
      case 2:
        // Each of these lines gets its own id, from 20002 to 29998, below the paste id 30007 used
        // in the default case.
        text += std::to_string(20'000 + i) + "\tSome other item " + std::to_string(i);
        break;
      default:
        text += "30007\tAga paste";
        break;
    }
    // Quantities carry a comma, so the parser has to handle separators: i = 0 gives 1,000 and i =
    // 41 gives 42,000.
    text += "\t" + std::to_string(1 + i % 1000) + ",000\r\n";
  }
  return text;
}

void BM_HerbloreComputeExampleBank(benchmark::State& state) {
  const std::string bank = exampleBank();
  const hb::HerbloreSettings settings;
  for (auto _ : state) benchmark::DoNotOptimize(hb::compute(bank, settings));
}
BENCHMARK(BM_HerbloreComputeExampleBank);

void BM_HerbloreComputeOperationExampleBank(benchmark::State& state) {
  const std::string args = nlohmann::json{{"bankText", exampleBank()}}.dump();
  for (auto _ : state) benchmark::DoNotOptimize(harthwick::dispatch::call("herblore.compute", args));
}
BENCHMARK(BM_HerbloreComputeOperationExampleBank);

void BM_HerbloreParseBank10kLines(benchmark::State& state) {
  const std::string text = largeExport();
  for (auto _ : state) benchmark::DoNotOptimize(hb::parseBank(text));
  // Set after the loop, when iterations() is the full count, so the report can show bytes per
  // second.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_HerbloreParseBank10kLines)->Unit(benchmark::kMillisecond);

void BM_HerbloreParseBankOperation10kLines(benchmark::State& state) {
  // This operation takes its export as "text", while herblore.compute takes "bankText".
  const std::string args = nlohmann::json{{"text", largeExport()}}.dump();
  for (auto _ : state) benchmark::DoNotOptimize(harthwick::dispatch::call("herblore.parseBank", args));
}
BENCHMARK(BM_HerbloreParseBankOperation10kLines)->Unit(benchmark::kMillisecond);

void BM_HerbloreMixologyThreeColours(benchmark::State& state) {
  // In field order: 3000 mox, 2000 aga, 1000 lye.
  const hb::PasteAmounts pool{3000, 2000, 1000};
  for (auto _ : state) benchmark::DoNotOptimize(hb::computeMixology({}, pool, {}));
}
BENCHMARK(BM_HerbloreMixologyThreeColours);

}  // namespace
