#!/usr/bin/env bash
# Runs the Windows build's tests under Wine; called by ./dev on a virtual display, with
# WINEPREFIX set. Exits non-zero when any test fails.
set -euo pipefail
dir=$1
tests=$dir/tests
international='HKCU\Control Panel\International'

# A window manager, as on a desktop: without one Wine waits two seconds for every window it
# hides to be withdrawn.
openbox >/dev/null 2>&1 &
manager=$!
trap 'kill "$manager" 2>/dev/null || true' EXIT
wineboot --init >/dev/null 2>&1 || true
status=0
# The program starts on Windows 7 and later: no function of a newer system is imported, the
# per-monitor density ones being looked up at run time.
newer='GetDpiForWindow|GetDpiForSystem|AdjustWindowRectExForDpi|SetProcessDpiAwarenessContext|SetThreadDpiAwarenessContext|GetSystemMetricsForDpi|SystemParametersInfoForDpi|EnableNonClientDpiScaling|api-ms-win|shcore'
if x86_64-w64-mingw32-objdump -p "$dir/cruce.exe" | grep -iE "$newer"; then
    echo "cruce.exe imports functions newer than Windows 7"
    status=1
fi
run() {
    echo "== wine $*"
    wine "$@" || status=1
}
decimal() {
    wine reg add "$international" /v sDecimal /d "$1" /f >/dev/null 2>&1
}

# Each run of the table of runs (tests/runs.json) that Wine takes: with a point or a comma as
# the decimal symbol, on a monitor of the usual 96 pixels per inch or of the run's density, where
# the designed layout shows at that density's scale.
# The table is read on its own descriptor: Wine would take the lines on standard input.
while IFS=$'\t' read -r -u 3 name suite filter separator density; do
    [ "$separator" = comma ] && decimal , || decimal .
    if [ "$density" != - ]; then
        wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$density" /f \
            >/dev/null 2>&1
        wineserver -w
    fi
    arguments=()
    [ "$filter" != - ] && arguments=("--gtest_filter=$filter")
    echo "== run $name"
    if [ "$density" != - ]; then
        CRUCE_EXPECT_SCALE=$((density * 100 / 96)) run "$tests/$suite.exe" "${arguments[@]}"
        wine reg delete 'HKCU\Control Panel\Desktop' /v LogPixels /f >/dev/null 2>&1
        wineserver -w
    else
        run "$tests/$suite.exe" "${arguments[@]}"
    fi
done 3< <(python3 "$(dirname "$0")/runs.py" wine)
decimal .
# The installer and the portable build, as a school's machines get them.
msi=$(ls "$dir"/cruce-*.msi)
version=${msi##*/cruce-}
version=${version%.msi}
echo "== installer and portable build $version"
bash "$(dirname "$0")/windows-install-test.sh" "$dir" "$version" || status=1
wineserver -k || true
if [ "$status" -eq 0 ]; then
    echo "windows: all tests passed under Wine"
fi
exit "$status"
