#!/usr/bin/env bash
# Prints every benchmark figure: the native core (Google Benchmark), then the
# WebAssembly core and the pages (scripts under ui/bench/, run with Node).
set -euo pipefail
build=${1:-build}
root=$(cd "$(dirname "$0")/.." && pwd)
echo "== native core"
"$build/core/harthwick_core_bench" --benchmark_min_time=0.2
shopt -s nullglob
for script in "$root"/ui/bench/*.bench.ts; do
  echo "== $(basename "$script")"
  (cd "$root/ui" && npx tsx "$script")
done
