#!/usr/bin/env bash
# The Debian package, built here by CPack, checked without installing it:
# its fields and file list (the hack a link to the one program), its
# programs run from a dpkg -x copy, lintian -I --pedantic with nothing but
# the tag a first upload has, both desktop entries valid, the icons those
# that tools/icon draws, the man pages without a groff warning; and a plain
# cmake --install puts the same files in place, less the package's own.
# Needs no display.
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
lrwxrwxrwx ./usr/libexec/xscreensaver/kvelo -> ../../bin/kvelo
-rw-r--r-- ./usr/share/applications/kvelo-settings.desktop
-rw-r--r-- ./usr/share/applications/screensavers/kvelo.desktop
-rw-r--r-- ./usr/share/bash-completion/completions/kvelo-tool
-rw-r--r-- ./usr/share/doc/kvelo/README.md
-rw-r--r-- ./usr/share/doc/kvelo/changelog.Debian.gz
-rw-r--r-- ./usr/share/doc/kvelo/copyright
-rw-r--r-- ./usr/share/icons/hicolor/128x128/apps/kvelo.png
-rw-r--r-- ./usr/share/icons/hicolor/16x16/apps/kvelo.png
-rw-r--r-- ./usr/share/icons/hicolor/24x24/apps/kvelo.png
-rw-r--r-- ./usr/share/icons/hicolor/256x256/apps/kvelo.png
-rw-r--r-- ./usr/share/icons/hicolor/32x32/apps/kvelo.png
-rw-r--r-- ./usr/share/icons/hicolor/48x48/apps/kvelo.png
-rw-r--r-- ./usr/share/icons/hicolor/64x64/apps/kvelo.png
-rw-r--r-- ./usr/share/lintian/overrides/kvelo
-rw-r--r-- ./usr/share/man/man1/kvelo-tool.1.gz
-rw-r--r-- ./usr/share/man/man1/kvelo.1.gz
-rw-r--r-- ./usr/share/xscreensaver/config/kvelo.xml
EOF
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $1, $6, $7, $8 }' | sed 's/ *$//' | sort -k2 >"$TMP/files"
diff "$TMP/expected" "$TMP/files" >&2 || fail "the package's files differ from the list above"
dpkg-deb -c "$deb" | awk '$2 != "root/root" { bad = 1 } END { exit bad }' || fail "a file not owned by root"
echo "ok: $(wc -l <"$TMP/files") files, as expected"

# Its programs, run from an extracted copy.
dpkg -x "$deb" "$TMP/root"
usr="$TMP/root/usr"
[ "$(readlink -f "$usr/libexec/xscreensaver/kvelo")" = "$(readlink -f "$usr/bin/kvelo")" ] ||
  fail "the hack does not lead to bin/kvelo"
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

apps="$TMP/root/usr/share/applications"
for entry in "$apps/kvelo-settings.desktop" "$apps/screensavers/kvelo.desktop"; do
  desktop-file-validate "$entry" >"$TMP/validate" 2>&1 || { cat "$TMP/validate" >&2; fail "desktop-file-validate ${entry#"$TMP/root"}"; }
  grep -qx 'Icon=kvelo' "$entry" || fail "${entry#"$TMP/root"} has no Icon=kvelo"
done
grep -qx 'Exec=kvelo' "$apps/kvelo-settings.desktop" || fail "the desktop entry does not open the dialog"
# MATE's and XFCE's screen savers run the hack by its full path, as xscreensaver-data's entries do.
for line in 'Exec=/usr/libexec/xscreensaver/kvelo --root' 'TryExec=/usr/libexec/xscreensaver/kvelo' \
  'Categories=Screensaver;' 'OnlyShowIn=MATE;XFCE;'; do
  grep -qxF "$line" "$apps/screensavers/kvelo.desktop" || fail "the screensavers entry lacks '$line'"
done
xml="$TMP/root/usr/share/xscreensaver/config/kvelo.xml"
grep -q '<command arg="--root"/>' "$xml" || fail "kvelo.xml does not use --root"
grep -qE '^Written by .+; [0-9]{4}\.$' "$xml" || fail "kvelo.xml has no credit line"
grep -q 'kvelo/kveloscr.dat' "$xml" || fail "kvelo.xml does not say where the verse file goes"
echo "ok: both desktop entries are valid, with the icon; kvelo.xml has --root, its credit and the verse file's place"

# The icon theme's pictures are the ones tools/icon draws, at every size.
source_dir="$(dirname "$0")/../.."
python3 "$source_dir/tools/icon/make_icon.py" "$TMP/kvelo.ico" "$TMP/hicolor"
for size in 16 24 32 48 64 128 256; do
  png="$TMP/root/usr/share/icons/hicolor/${size}x${size}/apps/kvelo.png"
  cmp -s "$TMP/hicolor/${size}x${size}/apps/kvelo.png" "$png" || fail "the ${size}x${size} icon is not what tools/icon draws"
  file -b "$png" | grep -q "^PNG image data, $size x $size," || fail "the ${size}x${size} icon is $(file -b "$png")"
done
cmp -s "$TMP/kvelo.ico" "$source_dir/resources/kvelo.ico" || fail "resources/kvelo.ico is not what tools/icon draws"
echo "ok: the icons at 16 to 256 pixels and kvelo.ico are what tools/icon draws"

# The manual pages: not one warning from groff, Czech letters included.
for page in kvelo.1 kvelo-tool.1; do
  zcat "$TMP/root/usr/share/man/man1/$page.gz" | LC_ALL=C.UTF-8 groff -man -ww -z >"$TMP/groff" 2>&1 || true
  [ ! -s "$TMP/groff" ] || { cat "$TMP/groff" >&2; fail "groff -man -ww -z warns about $page"; }
done
echo "ok: groff -man -ww -z has no warning for either page"

# lintian, pedantic and with its notes: nothing but that a first upload
# closes no bugs (the Czech verses' false spelling error is overridden).
lintian -I --pedantic --tag-display-limit 0 "$deb" >"$TMP/lintian" 2>"$TMP/lintian.err" || true
grep -vq 'root privileges' "$TMP/lintian.err" && { cat "$TMP/lintian.err" >&2; fail "lintian did not run"; }
grep -v ': initial-upload-closes-no-bugs ' "$TMP/lintian" >"$TMP/lintian.rest" || true
if [ -s "$TMP/lintian.rest" ]; then
  cat "$TMP/lintian.rest" >&2
  ! grep -q 'spelling-error-in-binary\|mismatched-override\|unused-override' "$TMP/lintian.rest" ||
    echo "(a redrawn picture? tools/debian/update_picture_overrides.sh BUILD_DIR rewrites its overrides)" >&2
  fail "lintian -I --pedantic reports the tags above"
fi
lintian -I --show-overrides "$deb" 2>/dev/null | grep -q '^O: kvelo: spelling-error-in-binary nam name' ||
  fail "lintian no longer needs the spelling override: remove it"
echo "ok: lintian -I --pedantic, nothing but initial-upload-closes-no-bugs"

# cmake --install: the same files under any prefix, without the package's
# changelog and lintian overrides; the screensavers entry names the hack
# under that prefix.
cmake --install "$build" --prefix "$TMP/prefix" >/dev/null
(cd "$TMP/prefix" && find . -type f -o -type l | sort) >"$TMP/installed"
sed -n 's|^[^ ]* ./usr/\([^ ]*\).*|./\1|p' "$TMP/expected" | grep -v 'changelog.Debian\|lintian' | sort >"$TMP/installed-expected"
diff "$TMP/installed-expected" "$TMP/installed" >&2 || fail "cmake --install puts other files in place"
[ "$("$TMP/prefix/libexec/xscreensaver/kvelo" --version)" = "kvelo 1.7" ] || fail "the installed hack link does not run kvelo"
grep -qxF "Exec=$TMP/prefix/libexec/xscreensaver/kvelo --root" "$TMP/prefix/share/applications/screensavers/kvelo.desktop" ||
  fail "the installed screensavers entry does not name the hack under the prefix"
echo "ok: cmake --install --prefix puts the same $(wc -l <"$TMP/installed") files in place"
