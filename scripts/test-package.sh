#!/usr/bin/env bash
# Checks the Debian package that `make package` left in BUILD: its control data and
# file list, that apt can install it, lintian, the desktop entry and AppStream metadata,
# and the extracted program started under a virtual display to its first painted page. Nothing is
# installed system-wide.
set -euo pipefail
build=${1:-build-package}
cd "$(dirname "$0")/.."

version=$(sed -n 's/^project(harthwick VERSION \([0-9][0-9.]*\).*/\1/p' CMakeLists.txt)
deb="$build/harthwick_${version}_amd64.deb"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
  echo "test-package: FAIL: $*" >&2
  failures=$((failures + 1))
}
pass() { echo "test-package: ok: $*"; }

[ -f "$deb" ] || { echo "test-package: $deb is missing (make package)" >&2; exit 1; }
grep -qx 'HARTHWICK_INSTALL_KIND:STRING=package' "$build/CMakeCache.txt" \
  && pass "built as an install of kind package" || fail "$build is not a package build"

# Control data.
info=$(dpkg-deb --info "$deb")
field() { dpkg-deb --field "$deb" "$1"; }
contact=${VITE_CONTACT_EMAIL:-$(sed -n 's/.*VITE_CONTACT_EMAIL, "\([^"]*\)").*/\1/p' ui/shell/site.ts)}
expect_field() {
  local name=$1 want=$2 got
  got=$(field "$name")
  [ "$got" = "$want" ] && pass "$name: $got" || fail "$name is \"$got\", expected \"$want\""
}
expect_field Package harthwick
expect_field Version "$version"
expect_field Architecture amd64
expect_field Section utils
expect_field Maintainer "the Harthwick developers <$contact>"
depends=$(field Depends)
for lib in libc6 libstdc++6 libwebkitgtk-6.0-4 libgtk-4-1 libbrotli1; do
  [[ ", $depends," == *", $lib "* || ", $depends," == *", $lib,"* ]] || fail "Depends lacks $lib: $depends"
done
# A packaged program never updates itself, so it has none of the updater's libraries.
for lib in libcurl libsodium libzip; do
  [[ ", $depends" != *", $lib"* ]] || fail "Depends names the updater's $lib: $depends"
done
grep -q '^ Description: offline calculators' <<<"$info" && pass "Depends (from the shared libraries): $depends" \
  || fail "no description in: $info"

# File list: exactly these files, owned by root, programs executable.
expected_files=$(sort <<EOF
./usr/bin/harthwick
./usr/bin/harthwick-calc
./usr/bin/harthwick-serve
./usr/share/applications/com.harthwick.app.desktop
./usr/share/doc/harthwick/changelog.gz
./usr/share/doc/harthwick/copyright
./usr/share/icons/hicolor/128x128/apps/com.harthwick.app.png
./usr/share/icons/hicolor/256x256/apps/com.harthwick.app.png
./usr/share/icons/hicolor/32x32/apps/com.harthwick.app.png
./usr/share/icons/hicolor/scalable/apps/com.harthwick.app.svg
./usr/share/man/man1/harthwick-calc.1.gz
./usr/share/man/man1/harthwick-serve.1.gz
./usr/share/man/man1/harthwick.1.gz
./usr/share/metainfo/com.harthwick.app.metainfo.xml
EOF
)
contents=$(dpkg-deb --contents "$deb")
files=$(awk '$1 !~ /^d/ {print $6}' <<<"$contents" | sort)
if [ "$files" = "$expected_files" ]; then pass "contents: $(wc -l <<<"$files") files"; else
  fail "contents differ from the expected list:"
  diff <(echo "$expected_files") <(echo "$files") >&2 || true
fi
awk '$2 != "root/root" {print}' <<<"$contents" | grep . >&2 && fail "files not owned by root" || true
for program in harthwick harthwick-calc harthwick-serve; do
  grep -q "^-rwxr-xr-x .* ./usr/bin/$program\$" <<<"$contents" || fail "/usr/bin/$program is not mode 0755"
done

# apt resolves every dependency from the system's sources (a simulation: nothing is installed).
apt-get install --simulate "./$deb" > "$scratch/apt.out" 2>&1 && grep -q "^Inst harthwick ($version" "$scratch/apt.out" \
  && pass "apt-get install --simulate: installable" || { fail "apt cannot install it"; cat "$scratch/apt.out" >&2; }

# lintian: no errors and the programs hardened (its other warnings and notes are printed for the reader).
if lintian_out=$(lintian --fail-on error --display-info --tag-display-limit 0 "$deb" 2>&1); then
  pass "lintian: no errors"
else
  fail "lintian reports errors"
fi
for tag in hardening-no-bindnow hardening-no-fortify-functions hardening-no-relro; do
  grep -Eq ": $tag( |$)" <<<"$lintian_out" && fail "lintian: $tag" || pass "lintian: no $tag"
done
[ -z "$lintian_out" ] || sed 's/^/  lintian: /' <<<"$lintian_out"

# The packaged files, extracted into a scratch root.
root="$scratch/root"
dpkg-deb -x "$deb" "$root"
desktop-file-validate "$root/usr/share/applications/com.harthwick.app.desktop" \
  && pass "desktop-file-validate" || fail "desktop-file-validate"
appstreamcli validate --no-net "$root/usr/share/metainfo/com.harthwick.app.metainfo.xml" \
  && pass "appstreamcli validate --no-net" || fail "appstreamcli validate --no-net"
grep -q "<release version=\"$version\" date=\"[0-9-]*\"" "$root/usr/share/metainfo/com.harthwick.app.metainfo.xml" \
  && pass "metainfo lists release $version" || fail "metainfo lacks release $version"
zcat "$root/usr/share/doc/harthwick/changelog.gz" | head -1 | grep -q "^harthwick ($version)" \
  && pass "changelog names $version" || fail "changelog's newest entry is not $version"
zcat "$root/usr/share/man/man1/harthwick.1.gz" | grep -q "Updates come from the package manager" \
  && pass "harthwick(1) says the package manager updates it" || fail "harthwick(1) does not name the package manager"
# None of the programs links the updater's libraries, and the window program carries no update address.
for program in harthwick harthwick-calc harthwick-serve; do
  needed=$(readelf -d "$root/usr/bin/$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p' | tr '\n' ' ')
  [ -n "$needed" ] || fail "readelf -d $program lists no NEEDED entry"
  grep -Eq '(^| )lib(curl|zip|sodium)\.so' <<<"$needed" && fail "$program needs an updater library: $needed" \
    || pass "$program NEEDED: $needed"
done
grep -qa 'downloads/latest\.json' "$root/usr/bin/harthwick" && fail "/usr/bin/harthwick carries the update address" \
  || pass "/usr/bin/harthwick carries no update address"
[ "$("$root/usr/bin/harthwick-calc" --version)" = "harthwick-calc $version" ] && pass "harthwick-calc --version: $version" \
  || fail "harthwick-calc --version is not $version"
[ "$("$root/usr/bin/harthwick-calc" xpForLevel '{"level":99}')" = 13034431 ] \
  && pass "harthwick-calc xpForLevel 99: 13034431" || fail "harthwick-calc does not answer"

# The extracted program, started under a virtual display, paints its first page.
mkdir -p "$scratch/data"
setsid env HARTHWICK_TRACE_FIRST_PAINT=1 XDG_DATA_HOME="$scratch/data" GSK_RENDERER=cairo NO_AT_BRIDGE=1 \
  xvfb-run -a -s "-screen 0 1600x1200x24 -nolisten tcp" dbus-run-session -- "$root/usr/bin/harthwick" \
  >"$scratch/program.out" 2>"$scratch/program.err" &
program=$!
painted=0
for _ in $(seq 1 1200); do
  if grep -qx first-paint "$scratch/program.out"; then painted=1; break; fi
  kill -0 "$program" 2>/dev/null || break
  sleep 0.1
done
kill -TERM -- "-$program" 2>/dev/null || true
wait "$program" 2>/dev/null || true
if [ "$painted" = 1 ]; then pass "the extracted /usr/bin/harthwick painted its first page"; else
  fail "the extracted program did not paint within 120 s"
  sed 's/^/  program: /' "$scratch/program.err" >&2
fi

if [ "$failures" -gt 0 ]; then
  echo "test-package: $failures check(s) failed" >&2
  exit 1
fi
echo "test-package: $deb passes every check"
