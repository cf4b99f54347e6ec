#!/usr/bin/env bash
# Runs every libFuzzer target in a build folder for a bounded time each.
# Seeds and kept crash inputs live in core/fuzz/corpus/<fuzzer>/ (src/fuzz/... for the host).
# The fuzzers work on inputs of up to 4 KiB (larger seeds, such as the deeply nested
# manifest, are cut to that); CTest's fuzz_replay tests run every seed whole.
set -euo pipefail
build=$1 seconds=$2
root=$(cd "$(dirname "$0")/.." && pwd)
shopt -s nullglob
fuzzers=("$build"/core/*_fuzzer "$build"/src/*_fuzzer)
if [ ${#fuzzers[@]} -eq 0 ]; then echo "fuzz: no fuzz targets yet"; exit 0; fi
for fuzzer in "${fuzzers[@]}"; do
  name=$(basename "$fuzzer")
  seeds="$root/$(basename "$(dirname "$fuzzer")")/fuzz/corpus/$name"
  work=$(mktemp -d)
  [ -d "$seeds" ] && cp -r "$seeds"/. "$work"/
  echo "fuzz: $name for ${seeds:+seeded }${seconds}s"
  "$fuzzer" -max_total_time="$seconds" -max_len=4096 -rss_limit_mb=4096 -print_final_stats=0 \
    -artifact_prefix="$build/$name-" "$work" 2>"$build/$name.log" || { tail -40 "$build/$name.log"; exit 1; }
  grep -E '^#[0-9]+.*DONE' "$build/$name.log" | tail -1 || true
  rm -rf "$work"
done
