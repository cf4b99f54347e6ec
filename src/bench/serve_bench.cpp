// Serving from the bundle: resolution plus a fresh Brotli decompression.
#include <benchmark/benchmark.h>

#include <string>

#include "bundle/bundles.hpp"
#include "serve/request_service.hpp"

using namespace harthwick;

namespace {

// The site path of the file with the most bytes once decompressed.
std::string largestKey() {
  // Each entry is decompressed to learn its real size, since valueSize counts the stored bytes.
  // Entries that fail to decompress are skipped, and of equal sizes the later slot wins.
  std::string key;
  std::size_t largest = 0;
  for (const bundle::Entry& entry : bundle::siteBundle().slots) {
    const auto bytes = bundle::decompress({entry.value, entry.valueSize});
    if (bytes && bytes->size() >= largest) {
      largest = bytes->size();
      key = entry.key;
    }
  }
  return key;
}

void serve(benchmark::State& state, const std::string& path) {
  // Built before the loop so that joining the strings is not timed. The response is made and freed
  // within each iteration, so both costs are.
  const std::string url = std::string(serve::kAppOrigin) + path;
  std::size_t bytes = 0;
  for (auto _ : state) {
    const serve::Response response = serve::serveRequest(bundle::siteBundle(), serve::kAppOrigin, url);
    bytes = response.body.size();
    benchmark::DoNotOptimize(response.body.data());
  }
  state.SetLabel(path + " (" + std::to_string(bytes) + " bytes)");
  // Throughput counts the decompressed body bytes, not the compressed ones read.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

// largestKey() decompresses the whole bundle, but as an argument it finishes before the timed loop
// starts.
void BM_ServeLargestFile(benchmark::State& state) { serve(state, largestKey()); }
void BM_ServeCleanUrlOfTheHomePage(benchmark::State& state) { serve(state, "/"); }
void BM_ServeUnknownPathAsHomePage(benchmark::State& state) { serve(state, "/no/such/tool?_rsc=1"); }

}  // namespace

BENCHMARK(BM_ServeLargestFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ServeCleanUrlOfTheHomePage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ServeUnknownPathAsHomePage)->Unit(benchmark::kMicrosecond);
