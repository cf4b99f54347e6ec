#!/usr/bin/env bash
# make test: each leg in turn (set-up, the builds, every suite, the package, the fuzzers),
# then a table of each leg's wall time, also when a leg fails.
set -uo pipefail
cd "$(dirname "$0")/.."
make=(make --no-print-directory)

# leg name, then the make target; each later leg takes what the earlier legs built as done.
legs=(
  "set-up:setup"
  "build:build"
  "format:test-format"
  "lint:test-lint"
  "core tests (CTest):test-core"
  "types and contract:test-types"
  "page unit tests:test-ui"
  "browser tests:test-e2e"
  "window tests:test-host"
  "package build:package"
  "package checks:test-package"
  "fuzz build:fuzz-build"
  "fuzz runs:fuzz-run"
)
done_targets=(-o setup -o configure -o wasm -o ui -o build -o package -o fuzz-build)

since() { awk -v t0="$1" -v t1="$(date +%s.%N)" 'BEGIN { printf "%.1f", t1 - t0 }'; }

names=() seconds=() failed=""
start=$(date +%s.%N)
for leg in "${legs[@]}"; do
  name=${leg%%:*} target=${leg#*:}
  echo "== $name (make $target)"
  t0=$(date +%s.%N)
  if [ "$target" = setup ] || [ "$target" = build ]; then
    "${make[@]}" "$target"
  else
    "${make[@]}" "${done_targets[@]}" "$target"
  fi
  rc=$?
  names+=("$name") seconds+=("$(since "$t0")")
  if [ $rc -ne 0 ]; then failed=$name; break; fi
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
