#!/usr/bin/env bash
# Under Wine (WINEPREFIX set, on a display): installs the MSI silently, checks the program, its
# Start menu shortcut and its entry in the installed programs, starts the installed program and
# finds its window, uninstalls silently and checks that nothing is left; then runs the portable
# build from a folder of its own. Usage: windows-install-test.sh BUILD-DIR VERSION
set -euo pipefail
dir=$1
version=$2
msi=$dir/cruce-$version.msi
zip=$dir/cruce-$version-windows.zip
c=$WINEPREFIX/drive_c
installed="$c/Program Files/cruce"
link="Microsoft/Windows/Start Menu/Programs/Visualización del Cruce.lnk"
# Windows puts a per-machine shortcut among every user's programs; Wine among its one user's.
shortcuts=("$c/ProgramData/$link" "$c/users/${USER:-$(id -un)}/AppData/Roaming/$link")
shortcut_exists() { [ -f "${shortcuts[0]}" ] || [ -f "${shortcuts[1]}" ]; }
uninstall='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'

fail() { echo "installer: $*"; exit 1; }
# Starts the Windows program and finds its main window, which is then closed.
shows_its_window() {
    wine "$1" &
    local program=$!
    wine "$dir/tests/find_window.exe" || return 1
    wait "$program"
}

wine msiexec /i "$msi" /qn
[ -f "$installed/cruce.exe" ] || fail "cruce.exe is not under Program Files"
shortcut_exists || fail "no Start menu shortcut"
# The installed programs' entry whose publisher is ours.
entry=$(wine reg query "$uninstall" /s 2>/dev/null | tr -d '\r' |
        awk '/^HKEY/ {key=$0} /Publisher.*Equipo de cruce/ {print key; exit}')
[ -n "$entry" ] || fail "no entry in the installed programs"
details=$(wine reg query "$entry" 2>/dev/null | tr -d '\r')
grep -q "DisplayVersion.*$version" <<<"$details" || fail "the entry has no version $version"
grep -q "Publisher.*Equipo de cruce" <<<"$details" || fail "the entry has no publisher"

shows_its_window "C:\\Program Files\\cruce\\cruce.exe" || fail "the installed program showed no window"

wine msiexec /x "$msi" /qn
[ ! -e "$installed" ] || fail "files left after uninstalling: $(find "$installed")"
! shortcut_exists || fail "the shortcut is left after uninstalling"
! wine reg query "$entry" >/dev/null 2>&1 || fail "the installed programs still list it"
left=$(find "$c" -iname '*cruce*')
[ -z "$left" ] || fail "left after uninstalling: $left"
echo "installer: installed, ran, uninstalled cleanly"

portable="$c/users/Public/USB"
rm -rf "$portable" && mkdir -p "$portable"
(cd "$portable" && unzip -q "$OLDPWD/$zip")
[ -f "$portable/LEEME.txt" ] || fail "the zip has no LEEME.txt"
shows_its_window "C:\\users\\Public\\USB\\cruce.exe" || fail "the portable program showed no window"
rm -rf "$portable"
echo "portable: ran from a folder of its own"
