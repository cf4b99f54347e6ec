#!/usr/bin/env bash
# Builds the static site into out/ when one of its inputs changed since the last build:
# a page source, the npm dependencies, the WebAssembly core it embeds, the project
# version, the build's VITE_* settings or the release file. Otherwise it does nothing.
# Files that come out byte for byte as before keep their old modification time, so
# the desktop bundle made from out/ is only made again when out/ changed in content.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
stamp=ui/node_modules/.cache/harthwick-site-inputs

# One line per input: its path and digest, then the settings that reach the build.
site_inputs() {
  {
    find ui -path ui/node_modules -prune -o -path ui/e2e -prune -o -path ui/bench -prune -o \
      -type f ! -name '*.test.ts' ! -name '*.test.tsx' -print
    echo ui/node_modules/.package-lock.json
    echo core/wasm-modules.json
    echo CMakeLists.txt
    [ -n "${HARTHWICK_RELEASE_FILE:-}" ] && echo "$HARTHWICK_RELEASE_FILE"
  } | LC_ALL=C sort | xargs -d '\n' sha256sum
  env | grep -E '^(VITE_[A-Z_]*|HARTHWICK_RELEASE_FILE)=' | LC_ALL=C sort || true
}

inputs=$(site_inputs | sha256sum | cut -d' ' -f1)
if [ -f out/index.html ] && [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$inputs" ]; then
  exit 0
fi

rm -f "$stamp"
previous=$(mktemp -d)
trap 'rm -rf "$previous"' EXIT
[ -d out ] && cp -a out/. "$previous"/

(cd ui && npm run --silent build)

# Unchanged files keep the time they had, so nothing downstream sees them as new.
kept=0
while IFS= read -r -d '' file; do
  old="$previous/${file#out/}"
  if [ -f "$old" ] && cmp -s "$file" "$old"; then
    touch -r "$old" "$file"
    kept=$((kept + 1))
  fi
done < <(find out -type f -print0)
echo "site: built into out/ ($kept files unchanged)"

mkdir -p "$(dirname "$stamp")"
echo "$inputs" >"$stamp"
