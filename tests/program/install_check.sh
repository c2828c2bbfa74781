#!/usr/bin/env bash
# Installs into a scratch prefix and checks that every desktop file lands in its place.
set -eu
build=$1
id=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/cruce share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
         share/icons/hicolor/32x32/apps/$id.png share/icons/hicolor/256x256/apps/$id.png; do
    [ -e "$prefix/$f" ] || { echo "missing $f"; exit 1; }
done
[ -x "$prefix/bin/cruce" ] || { echo "bin/cruce is not executable"; exit 1; }
grep -q "^Icon=$id$" "$prefix/share/applications/$id.desktop"
# The windows carry the entry's name as their app id (Wayland) and WM_CLASS class (X11).
grep -q "^StartupWMClass=$id$" "$prefix/share/applications/$id.desktop" ||
    { echo "the entry does not name its windows' class"; exit 1; }
echo "installed: $(cd "$prefix" && find . -type f | sort | tr '\n' ' ')"
