#!/usr/bin/env bash
# Installs whatever the build and the tests need and is not there yet:
# Debian packages with apt-get, then the pages' npm packages from the lockfile.
# Quick and silent when everything is present; prints what it installs.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
  # toolchain and C++ libraries
  build-essential cmake ninja-build ccache pkg-config clang clang-format libclang-rt-14-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev libboost-dev
  # the WebAssembly core and the pages
  emscripten nodejs npm
  # the desktop host and its updater
  libwebkitgtk-6.0-dev libbrotli-dev libcurl4-openssl-dev libsodium-dev libzip-dev libcpp-httplib-dev
  # end-to-end tests: browser, virtual display, window tools, signatures, release archives
  chromium xvfb xauth xdotool x11-utils imagemagick webkit2gtk-driver minisign openssl zip dbus
  # the Debian package and its checks (dpkg-shlibdeps comes with build-essential's dpkg-dev)
  lintian desktop-file-utils appstream
)

# One dpkg-query for the whole list, so a machine with everything installed passes at once.
declare -A installed=()
while read -r name status; do
  [ "$status" = "install ok installed" ] && installed[$name]=1
done < <(dpkg-query -W -f='${Package} ${Status}\n' "${packages[@]}" 2>/dev/null || true)
missing=()
for p in "${packages[@]}"; do
  [ -n "${installed[$p]:-}" ] || missing+=("$p")
done
# Node may come from another Debian source; only ask for nodejs/npm when absent.
if command -v node >/dev/null && command -v npm >/dev/null; then
  filtered=()
  for p in "${missing[@]}"; do [[ "$p" == nodejs || "$p" == npm ]] || filtered+=("$p"); done
  missing=("${filtered[@]}")
fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing Debian packages: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi

# npm ci when node_modules is missing or older than the lockfile.
stamp=ui/node_modules/.package-lock.json
if [ ! -f "$stamp" ] || [ ui/package-lock.json -nt "$stamp" ]; then
  echo "setup: installing the pages' npm packages (npm ci)"
  (cd ui && npm ci --no-audit --no-fund --loglevel=error)
fi
