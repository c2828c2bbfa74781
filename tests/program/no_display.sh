#!/usr/bin/env bash
# Without a display the program says so in one sentence and exits with a non-zero status.
program=$1
err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" 2>&1 >/dev/null)
status=$?
if [ "$status" -eq 0 ]; then
    echo "exited with status 0"; exit 1
fi
if [ "$(printf '%s\n' "$err" | wc -l)" -ne 1 ] || ! grep -q "pantalla" <<<"$err"; then
    echo "expected one sentence about the display, got:"; printf '%s\n' "$err"; exit 1
fi
echo "no display: status $status, said: $err"
