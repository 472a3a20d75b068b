#!/usr/bin/env bash
# kvelo-1.7-setup.exe, the Windows installer, under wine: silent installs
# for everyone and uninstalls (/S, /S /ALLUSERS) from three starting points
# of the user's screen saver, one install over another; silent installs for
# the current user (/S /CURRENTUSER) into %LOCALAPPDATA%\Programs\Kvelo with
# HKCU entries, beside one for everyone, each uninstaller removing its own;
# then one install through its pages to the screen-saver settings it opens
# at the end. Its own wine prefix, as it writes into the system folder and
# the registry.
#   bash windows_installer.sh PATH_TO_kvelo BUILD_DIR
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build_dir=$(cd "$2" && pwd)
source "$here/lib/xvfb.sh"
source "$here/lib/wine.sh"

require_tools x86_64-w64-mingw32-g++-posix x86_64-w64-mingw32-objdump makensis wine wineserver winepath wrestool \
  xdotool

cross_build "$build_dir" installer
setup="$win_build/kvelo-1.7-setup.exe"
[ -f "$setup" ] || fail "the installer target made no kvelo-1.7-setup.exe"

# --- The file as Windows reads it -----------------------------------------
# A 32-bit installer would have its writes to System32 and HKLM\Software
# redirected to SysWOW64 and WOW6432Node, where nothing looks for a 64-bit saver.
x86_64-w64-mingw32-objdump -f "$setup" | grep -q "file format pei-x86-64" || fail "the installer is not a 64-bit program"
version=$(wrestool -x --raw -t 16 "$setup" | tr -d '\000')
for pair in "CompanyNameKvelo developers" "ProductVersion1.7" "ProductNameKvelo" "LegalCopyright"; do
  grep -aqF "$pair" <<<"$version" || fail "the installer's version resource lacks \"$pair\""
done

# --- Wine -----------------------------------------------------------------
use_wine_prefix "$build_dir/wineprefix-installer"
start_xvfb 1024x768
system32="$WINEPREFIX/drive_c/windows/system32"
program_dir="$WINEPREFIX/drive_c/Program Files/Kvelo"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kvelo'
desktop_key='HKCU\Control Panel\Desktop'
kvelo_path='C:\windows\system32\kvelo.scr'

# reg_value KEY NAME: "TYPE VALUE" as reg.exe shows it, from the 64-bit view; nothing when absent.
reg_value() {
  { wine reg query "$1" /v "$2" /reg:64 2>/dev/null || true; } | tr -d '\r' | sed -n "s/^    $2    \(REG_[A-Z_]*\)    \(.*\)\$/\1 \2/p"
}
reg_key_exists() { wine reg query "$1" /reg:64 >/dev/null 2>&1; }
# run_wine PROGRAM ARGS...: runs it and waits for every process it started
# (the uninstaller goes on in a copy of itself in %TEMP%).
run_wine() {
  wine "$@"
  local code=$?
  wineserver -w
  return $code
}

# Whatever a failed earlier run left behind goes first.
rm -f "$system32/kvelo.scr" "$system32/other.scr"
rm -rf "$program_dir"
for key in "$uninstall_key" 'HKCU\Software\Kvelo'; do wine reg delete "$key" /f /reg:64 >/dev/null 2>&1 || true; done
# Wine has no desk.cpl; this one records the page the installer opens.
cp "$win_build/desk.cpl" "$system32/desk.cpl"
desk_log="$E2E_TMP/desk.log"
export KVELO_DESK_CPL_LOG
KVELO_DESK_CPL_LOG=$(winepath -w "$desk_log")

# The verse files of an administrator (beside the saver) and of the user.
appdata=$(winepath -u "$(wine cmd /c 'echo %APPDATA%' | tr -d '\r')")
mkdir -p "$appdata/Kvelo"
printf '25.12.2024\r\n/Správce. /Jan 1:14\r\n' >"$system32/kveloscr.dat"
printf '25.12.2024\r\n/Uživatel. /Lukáš 2:11\r\n' >"$appdata/Kvelo/kveloscr.dat"
cp "$system32/kveloscr.dat" "$E2E_TMP/admin.dat"
cp "$appdata/Kvelo/kveloscr.dat" "$E2E_TMP/user.dat"

# The entry in the installed programs, as Windows' list reads it.
entry=(
  "DisplayName|REG_SZ Kvelo 1.7"
  "DisplayVersion|REG_SZ 1.7"
  "Publisher|REG_SZ Kvelo developers"
  "DisplayIcon|REG_SZ $kvelo_path,0"
  'UninstallString|REG_SZ "C:\Program Files\Kvelo\uninstall.exe"'
  'QuietUninstallString|REG_SZ "C:\Program Files\Kvelo\uninstall.exe" /S'
  "NoModify|REG_DWORD 0x1"
  "NoRepair|REG_DWORD 0x1"
)
check_installed() {
  cmp -s "$win_build/kvelo.scr" "$system32/kvelo.scr" || fail "$1: kvelo.scr is not in C:\\windows\\system32"
  [ -f "$program_dir/uninstall.exe" ] || fail "$1: no uninstaller in C:\\Program Files\\Kvelo"
  local row name want got
  for row in "${entry[@]}"; do
    name=${row%%|*} want=${row#*|}
    got=$(reg_value "$uninstall_key" "$name")
    [ "$got" = "$want" ] || fail "$1: $uninstall_key $name is \"$got\", not \"$want\""
  done
  wine uninstaller --list | tr -d '\r' | grep -qx 'Kvelo|||Kvelo 1.7' ||
    fail "$1: the installed programs do not list Kvelo 1.7: $(wine uninstaller --list)"
  got=$(reg_value "$desktop_key" SCRNSAVE.EXE)
  [ "$got" = "REG_SZ $kvelo_path" ] || fail "$1: SCRNSAVE.EXE is \"$got\", not Kvelo"
  [ ! -e "$desk_log" ] || fail "$1: a silent install opened the screen-saver settings"
}

# Rows: the screen saver before, whether its file exists, installs before
# the uninstall, the screen saver after it.
cases=(
  "||1|"
  'C:\windows\system32\other.scr|yes|2|REG_SZ C:\windows\system32\other.scr'
  'C:\windows\system32\gone.scr|no|1|'
)
for row in "${cases[@]}"; do
  IFS='|' read -r before exists installs after <<<"$row"
  label="from the screen saver \"$before\""
  rm -f "$system32/other.scr"
  [ "$exists" = yes ] && : >"$system32/other.scr"
  if [ -n "$before" ]; then
    wine reg add "$desktop_key" /v SCRNSAVE.EXE /t REG_SZ /d "$before" /f >/dev/null
  else
    wine reg delete "$desktop_key" /v SCRNSAVE.EXE /f >/dev/null 2>&1 || true
  fi

  for i in $(seq "$installs"); do
    # For everyone by default for an administrator, and on asking.
    switch=()
    [ "$i" = 2 ] && switch=(/ALLUSERS)
    run_wine "$setup" /S "${switch[@]}" || fail "$label: the silent install exited with $?"
    check_installed "$label"
  done

  # The uninstall as the registered command runs it.
  quiet=$(reg_value "$uninstall_key" QuietUninstallString)
  quiet=${quiet#REG_SZ \"}
  run_wine "${quiet%%\"*}" /S || fail "$label: the silent uninstall exited with $?"
  [ ! -e "$system32/kvelo.scr" ] || fail "$label: the uninstall left kvelo.scr"
  [ ! -e "$program_dir" ] || fail "$label: the uninstall left C:\\Program Files\\Kvelo: $(ls -A "$program_dir")"
  ! reg_key_exists "$uninstall_key" || fail "$label: the uninstall left $uninstall_key"
  ! wine uninstaller --list | grep -q Kvelo || fail "$label: the installed programs still list Kvelo"
  ! reg_key_exists 'HKCU\Software\Kvelo' || fail "$label: the uninstall left HKCU\\Software\\Kvelo"
  got=$(reg_value "$desktop_key" SCRNSAVE.EXE)
  [ "$got" = "$after" ] || fail "$label: after the uninstall SCRNSAVE.EXE is \"$got\", not \"$after\""
  cmp -s "$E2E_TMP/admin.dat" "$system32/kveloscr.dat" || fail "$label: the uninstall touched the verse file beside the saver"
  cmp -s "$E2E_TMP/user.dat" "$appdata/Kvelo/kveloscr.dat" || fail "$label: the uninstall touched the user's verse file"
done

# --- For the current user alone ---------------------------------------------
localappdata=$(wine cmd /c 'echo %LOCALAPPDATA%' | tr -d '\r')
user_dir_win="$localappdata\Programs\Kvelo"
user_dir=$(winepath -u "$user_dir_win")
user_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kvelo'
rm -rf "$user_dir"
wine reg add "$desktop_key" /v SCRNSAVE.EXE /t REG_SZ /d 'C:\windows\system32\other.scr' /f >/dev/null
: >"$system32/other.scr"
check_user_installed() {
  cmp -s "$win_build/kvelo.scr" "$user_dir/kvelo.scr" || fail "$1: kvelo.scr is not in $user_dir_win"
  [ -f "$user_dir/uninstall.exe" ] || fail "$1: no uninstaller in $user_dir_win"
  local row name want got
  for row in "DisplayName|REG_SZ Kvelo 1.7" "Publisher|REG_SZ Kvelo developers" \
    "DisplayIcon|REG_SZ $user_dir_win\kvelo.scr,0" "InstallLocation|REG_SZ $user_dir_win" \
    "UninstallString|REG_SZ \"$user_dir_win\uninstall.exe\"" \
    "QuietUninstallString|REG_SZ \"$user_dir_win\uninstall.exe\" /S"; do
    name=${row%%|*} want=${row#*|}
    got=$(reg_value "$user_key" "$name")
    [ "$got" = "$want" ] || fail "$1: $user_key $name is \"$got\", not \"$want\""
  done
  got=$(reg_value "$desktop_key" SCRNSAVE.EXE)
  [ "$got" = "REG_SZ $user_dir_win\kvelo.scr" ] || fail "$1: SCRNSAVE.EXE is \"$got\", not the user's Kvelo"
}
run_wine "$setup" /S /CURRENTUSER || fail "the silent install for the current user exited with $?"
check_user_installed "for the current user"
[ ! -e "$system32/kvelo.scr" ] || fail "the install for the current user wrote into the system folder"
[ ! -e "$program_dir" ] || fail "the install for the current user wrote into Program Files"
! reg_key_exists "$uninstall_key" || fail "the install for the current user wrote $uninstall_key"
echo "ok: /CURRENTUSER installs into $user_dir_win with its entry in HKCU"

# Beside it, one for everyone; each uninstaller removes its own kind.
run_wine "$setup" /S /ALLUSERS || fail "the silent install for everyone exited with $?"
check_installed "for everyone beside the current user's"
cmp -s "$win_build/kvelo.scr" "$user_dir/kvelo.scr" || fail "the install for everyone touched the user's"
run_wine "$user_dir/uninstall.exe" /S || fail "the current user's uninstall exited with $?"
[ ! -e "$user_dir" ] || fail "the current user's uninstall left $user_dir_win: $(ls -A "$user_dir")"
! reg_key_exists "$user_key" || fail "the current user's uninstall left $user_key"
cmp -s "$win_build/kvelo.scr" "$system32/kvelo.scr" || fail "the current user's uninstall removed the one for everyone"
reg_key_exists "$uninstall_key" || fail "the current user's uninstall removed the entry for everyone"
run_wine "$program_dir/uninstall.exe" /S || fail "the uninstall for everyone exited with $?"
[ ! -e "$system32/kvelo.scr" ] && ! reg_key_exists "$uninstall_key" || fail "the uninstall for everyone left its files"
got=$(reg_value "$desktop_key" SCRNSAVE.EXE)
[ "$got" = 'REG_SZ C:\windows\system32\other.scr' ] || fail "after both uninstalls SCRNSAVE.EXE is \"$got\""
! reg_key_exists 'HKCU\Software\Kvelo' || fail "the uninstalls left HKCU\\Software\\Kvelo"
rm -f "$system32/other.scr"
wine reg delete "$desktop_key" /v SCRNSAVE.EXE /f >/dev/null 2>&1 || true
echo "ok: each uninstaller removes its own kind, and the old screen saver comes back"

# --- Through the pages: Install, then Finish with its box ticked ----------
start_windowed "Instalace Kvelo 1.7" "the installer" wine "$setup"
installer=$started id=$window
sleep 1
focus "$id"
xdotool key Return
# The page that asks for whom; an administrator's default is everyone.
sleep 1.5
screenshot "$shots/windows_installer-for-whom.png"
focus "$id"
xdotool key Return
for _ in $(seq 300); do [ -e "$system32/kvelo.scr" ] && [ -e "$program_dir/uninstall.exe" ] && break; sleep 0.1; done
sleep 2
focus "$id"
xdotool key Return
wait "$installer" || fail "the install through its pages exited with $?"
wineserver -w
[ "$(cat "$desk_log" 2>/dev/null)" = "$kvelo_path" ] ||
  fail "Finish did not open the screen-saver settings with Kvelo chosen: \"$(cat "$desk_log" 2>/dev/null)\""
rm -f "$desk_log"
check_installed "through the pages"
run_wine 'C:\Program Files\Kvelo\uninstall.exe' /S || fail "the silent uninstall exited with $?"
[ ! -e "$system32/kvelo.scr" ] || fail "the last uninstall left kvelo.scr"

rm -f "$system32/kveloscr.dat" "$system32/desk.cpl"
rm -rf "$appdata/Kvelo"
echo "windows_installer: all checks passed"
