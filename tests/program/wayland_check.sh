#!/usr/bin/env bash
# Under a Wayland compositor (weston's headless back end: no screen), the program is a native
# client whose windows carry the desktop entry's name as their app id, so that a dock matches
# them to the program's icon.
set -u
program=$1
id=$2
runtime=$(mktemp -d)
chmod 700 "$runtime"
trap 'kill "$compositor" 2>/dev/null; rm -rf "$runtime"' EXIT
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket=cruce-check \
    --width=1366 --height=768 --shell=desktop-shell.so >"$runtime/weston.log" 2>&1 &
compositor=$!
for _ in $(seq 50); do
    [ -S "$runtime/cruce-check" ] && break
    sleep 0.1
done
[ -S "$runtime/cruce-check" ] || { echo "weston did not start"; cat "$runtime/weston.log"; exit 1; }
# The client's own log of the requests it sends; the program runs until it is stopped.
XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=cruce-check WAYLAND_DEBUG=client QT_QPA_PLATFORM=wayland \
    timeout 5 "$program" >/dev/null 2>"$runtime/client.log"
ids=$(grep -o 'set_app_id("[^"]*")' "$runtime/client.log" | sort -u)
if [ "$ids" != "set_app_id(\"$id\")" ]; then
    echo "expected the app id $id, the windows sent: ${ids:-none}"; exit 1
fi
echo "app id under Wayland: $id"
