#!/usr/bin/env bash
# make test: each leg in turn (set-up, the builds, every suite, the package, the fuzzers),
# then a table of each leg's wall time, also when a leg fails.
set -uo pipefail
cd "$(dirname "$0")/.."
make=(make --no-print-directory)

# name:target[:what the leg has built, taken as done by every later leg]
legs=(
  "set-up:setup:setup"
  "build:build:configure wasm ui build"
  "format:test-format"
  "lint:test-lint"
  "core tests (CTest):test-core"
  "types and contract:test-types"
  "page unit tests:test-ui"
  "browser tests:test-e2e"
  "window tests:test-host"
  "package build:package:package"
  "package checks:test-package"
  "fuzz build:fuzz-build:fuzz-build"
  "fuzz runs:fuzz-run"
)

since() { awk -v t0="$1" -v t1="$(date +%s.%N)" 'BEGIN { printf "%.1f", t1 - t0 }'; }

done_targets=() names=() seconds=() failed=""
start=$(date +%s.%N)
for leg in "${legs[@]}"; do
  IFS=: read -r name target built <<<"$leg"
  echo "== $name (make $target)"
  t0=$(date +%s.%N)
  "${make[@]}" "${done_targets[@]}" "$target"
  rc=$?
  names+=("$name") seconds+=("$(since "$t0")")
  if [ $rc -ne 0 ]; then failed=$name; break; fi
  for b in $built; do done_targets+=(-o "$b"); done
done
total=$(since "$start")

echo
echo "make test: wall time per leg (load $(cut -d' ' -f1-3 /proc/loadavg), $(nproc) cores)"
for i in "${!names[@]}"; do
  printf '  %-22s %8.1f s\n' "${names[$i]}" "${seconds[$i]}"
done
printf '  %-22s %8.1f s\n' "total" "$total"
if [ -n "$failed" ]; then
  echo "make test: failed in the leg \"$failed\""
  exit 1
fi
echo "make test: every suite passed"
