#!/usr/bin/env bash
# Window tests of the desktop program: under a fresh virtual X display (with a
# private session bus) unless told to use the current one with USE_DISPLAY=1.
set -euo pipefail
build=${1:-build}
e2e="$build/src/harthwick_window_e2e"
if [ ! -x "$e2e" ]; then echo "test-host: $e2e is not built"; exit 1; fi
export GSK_RENDERER=cairo NO_AT_BRIDGE=1
if [ "${USE_DISPLAY:-0}" = 1 ] && [ -n "${DISPLAY:-}" ]; then
  exec dbus-run-session -- "$e2e"
fi
exec xvfb-run -a -s "-screen 0 1600x1200x24 -nolisten tcp" dbus-run-session -- "$e2e"
