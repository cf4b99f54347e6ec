#!/usr/bin/env bash
# Prints every benchmark figure: the native core (Google Benchmark), then the
# WebAssembly core and the pages (scripts under ui/bench/, run with Node).
set -euo pipefail
build=${1:-build}
root=$(cd "$(dirname "$0")/.." && pwd)
echo "== native core"
"$build/core/harthwick_core_bench" --benchmark_min_time=0.2
shopt -s nullglob
# The inputs benchmark also times the desktop window when the program is built,
# under a virtual display when there is none.
program=$(realpath -e "$build/harthwick" 2>/dev/null || true)
for script in "$root"/ui/bench/*.bench.ts; do
  echo "== $(basename "$script")"
  if [ "$(basename "$script")" = inputs.bench.ts ] && [ -n "$program" ] && command -v WebKitWebDriver > /dev/null; then
    run=(env HARTHWICK_DESKTOP_PROGRAM="$program" npx tsx "$script")
    if [ -n "${DISPLAY:-}" ]; then (cd "$root/ui" && "${run[@]}")
    else (cd "$root/ui" && xvfb-run -a -s "-screen 0 1600x1200x24 -nolisten tcp" dbus-run-session -- "${run[@]}"); fi
  else
    (cd "$root/ui" && npx tsx "$script")
  fi
done
if [ -x "$build/harthwick" ] && [ -x "$build/src/harthwick_host_bench" ]; then
  echo "== desktop host: serving from the bundle"
  "$build/src/harthwick_host_bench" --benchmark_min_time=0.2
  echo "== desktop host: executable size"
  stripped=$(mktemp)
  strip -o "$stripped" "$build/harthwick"
  echo "harthwick: $(stat -c %s "$build/harthwick") bytes as built, $(stat -c %s "$stripped") stripped (goal < 5 MB)"
  rm -f "$stripped"
  echo "== desktop host: start-up and memory against a window showing the same home page, scripts off"
  startup=("$build/src/harthwick_startup_bench" "$build/harthwick" "$build/src/harthwick_floor_window" 7)
  if [ -n "${DISPLAY:-}" ]; then GSK_RENDERER=cairo NO_AT_BRIDGE=1 "${startup[@]}"
  else GSK_RENDERER=cairo NO_AT_BRIDGE=1 xvfb-run -a -s "-screen 0 1600x1200x24 -nolisten tcp" "${startup[@]}"; fi
fi
