#!/usr/bin/env bash
# The Debian package, built here by CPack, checked without installing it:
# its fields and file list, its programs run from a dpkg -x copy, lintian
# with no errors (its warnings are printed), the desktop entry valid; and a
# plain cmake --install puts the same files in place, less the package's
# changelog. Needs no display.
#   bash debian_package.sh PATH_TO_kvelo BUILD_DIR
set -euo pipefail
build=$2
TMP=$(mktemp -d /tmp/kvelo-deb-e2e.XXXXXX)
trap 'rm -rf "$TMP"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB >"$TMP/cpack.log" 2>&1) || { cat "$TMP/cpack.log" >&2; fail "cpack -G DEB failed"; }
deb="$build/kvelo_1.7-1_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "no $deb: $(tail -3 "$TMP/cpack.log")"

# The control fields.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = kvelo ] || fail "Package: $(field Package)"
[ "$(field Version)" = 1.7-1 ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture: $(field Architecture)"
[ "$(field Recommends)" = xscreensaver ] || fail "Recommends: $(field Recommends)"
[ -n "$(field Section)" ] || fail "no Section"
field Maintainer | grep -qE '^[^<]+ <[^>]+@[^>]+>$' || fail "Maintainer: $(field Maintainer)"
depends=$(field Depends)
tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/ .*//' >"$TMP/depends"
for p in fonts-liberation2 libsdl2-2.0-0 libfreetype6 libfontconfig1 libpng16-16 libx11-6 libc6 libstdc++6; do
  grep -qxF "$p" "$TMP/depends" || fail "Depends lacks $p: $depends"
done
dpkg-deb -I "$deb" control | awk '/^Description:/ { d = 1; next } d && /^[^ ]/ { d = 0 } d' >"$TMP/long"
[ "$(wc -l <"$TMP/long")" -ge 3 ] || fail "no long description"
awk 'length > 80 || !/^ / { bad = 1 } END { exit bad }' "$TMP/long" || fail "a description line is not Debian style"
echo "ok: kvelo $(field Version) $(field Architecture), Depends: $depends"

# The files: exactly these, root's, with the usual modes.
cat >"$TMP/expected" <<'EOF'
-rwxr-xr-x ./usr/bin/kvelo
-rwxr-xr-x ./usr/bin/kvelo-tool
-rwxr-xr-x ./usr/libexec/xscreensaver/kvelo
-rw-r--r-- ./usr/share/applications/kvelo-settings.desktop
-rw-r--r-- ./usr/share/doc/kvelo/README.md
-rw-r--r-- ./usr/share/doc/kvelo/changelog.Debian.gz
-rw-r--r-- ./usr/share/doc/kvelo/copyright
-rw-r--r-- ./usr/share/man/man1/kvelo-tool.1.gz
-rw-r--r-- ./usr/share/man/man1/kvelo.1.gz
-rw-r--r-- ./usr/share/xscreensaver/config/kvelo.xml
EOF
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $1, $6 }' | sort -k2 >"$TMP/files"
diff "$TMP/expected" "$TMP/files" >&2 || fail "the package's files differ from the list above"
dpkg-deb -c "$deb" | awk '$2 != "root/root" { bad = 1 } END { exit bad }' || fail "a file not owned by root"
echo "ok: $(wc -l <"$TMP/files") files, as expected"

# Its programs, run from an extracted copy.
dpkg -x "$deb" "$TMP/root"
usr="$TMP/root/usr"
cmp -s "$usr/bin/kvelo" "$usr/libexec/xscreensaver/kvelo" || fail "the hack is not the same program as bin/kvelo"
LC_ALL=C "$usr/bin/kvelo-tool" day 2024-12-25 >"$TMP/day" || fail "kvelo-tool day 2024-12-25 exited $?"
for line in "weekday: středa" "date: 25.12.2024" "feast: Vánoce" "season: doba vánoční" "colour: white (255, 255, 255)"; do
  grep -qxF "$line" "$TMP/day" || fail "kvelo-tool day 2024-12-25 lacks '$line': $(cat "$TMP/day")"
done
grep -q '^verse: .\{20,\}/' "$TMP/day" || fail "kvelo-tool day 2024-12-25 shows no verse"
[ "$("$usr/bin/kvelo-tool" --version)" = "kvelo-tool 1.7" ] || fail "kvelo-tool --version"
for program in "$usr/bin/kvelo" "$usr/libexec/xscreensaver/kvelo"; do
  [ "$(env -u DISPLAY -u WAYLAND_DISPLAY "$program" --version)" = "kvelo 1.7" ] || fail "$program --version"
  env -u DISPLAY -u WAYLAND_DISPLAY "$program" --help | head -1 | grep -q '^usage: kvelo' || fail "$program --help"
done
echo "ok: the extracted kvelo-tool day 2024-12-25, kvelo-tool --version, kvelo --version and --help"

desktop-file-validate "$TMP/root/usr/share/applications/kvelo-settings.desktop" || fail "desktop-file-validate"
grep -qx 'Exec=kvelo' "$TMP/root/usr/share/applications/kvelo-settings.desktop" || fail "the desktop entry does not open the dialog"
xml="$TMP/root/usr/share/xscreensaver/config/kvelo.xml"
grep -q '<command arg="--root"/>' "$xml" || fail "kvelo.xml does not use --root"
grep -qE '^Written by .+; [0-9]{4}\.$' "$xml" || fail "kvelo.xml has no credit line"
grep -q 'kvelo/kveloscr.dat' "$xml" || fail "kvelo.xml does not say where the verse file goes"
echo "ok: the desktop entry is valid; kvelo.xml has --root, its credit and the verse file's place"

# lintian: no errors; its warnings go into the log.
lintian --tag-display-limit 0 "$deb" >"$TMP/lintian" 2>"$TMP/lintian.err" || true
grep -q '^E: ' "$TMP/lintian" && { cat "$TMP/lintian" >&2; fail "lintian reports errors"; }
grep -vq 'root privileges' "$TMP/lintian.err" && { cat "$TMP/lintian.err" >&2; fail "lintian did not run"; }
grep '^W: ' "$TMP/lintian" | sed 's/^/lintian warning: /' || true
echo "ok: lintian, no errors ($(grep -c '^W: ' "$TMP/lintian" || true) warnings)"

# cmake --install: the same files under any prefix, without the package's
# changelog.
cmake --install "$build" --prefix "$TMP/prefix" >/dev/null
(cd "$TMP/prefix" && find . -type f | sort) >"$TMP/installed"
sed -n 's|^[^ ]* ./usr/|./|p' "$TMP/expected" | grep -v changelog.Debian | sort >"$TMP/installed-expected"
diff "$TMP/installed-expected" "$TMP/installed" >&2 || fail "cmake --install puts other files in place"
echo "ok: cmake --install --prefix puts the same $(wc -l <"$TMP/installed") files in place"
