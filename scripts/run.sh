#!/usr/bin/env bash
# Starts Harthwick. With a display and the desktop host built, opens its window;
# otherwise serves the same pages on 127.0.0.1 and says so.
set -euo pipefail
build=${1:-build}
root=$(cd "$(dirname "$0")/.." && pwd)
if [ -x "$build/harthwick" ] && [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$build/harthwick"
fi
if [ -x "$build/harthwick-serve" ]; then
  echo "run: no display here; serving the desktop program's bundle instead"
  exec "$build/harthwick-serve"
fi
echo "run: no desktop host to start; serving the built pages instead"
exec node "$root/scripts/serve.mjs" "$root/out"
