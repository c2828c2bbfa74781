#!/usr/bin/env bash
# Unpacks the Debian package into a scratch folder and starts the unpacked program on the
# offscreen platform, with a preloaded library that presses "Correr" once and checks the
# listing. Usage: package-test.sh PACKAGE.deb press_once.so
set -euo pipefail
deb=$1
preload=$2
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
for f in usr/bin/cruce usr/share/man/man1/cruce.1.gz usr/share/doc/cruce/copyright \
         usr/share/doc/cruce/changelog.gz usr/share/applications/io.github.cruce.Cruce.desktop \
         usr/share/metainfo/io.github.cruce.Cruce.metainfo.xml \
         usr/share/icons/hicolor/256x256/apps/io.github.cruce.Cruce.png; do
    [ -e "$root/$f" ] || { echo "package: missing $f"; exit 1; }
done
mkdir -p "$root/run" && chmod 700 "$root/run"
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$root/run" LD_PRELOAD="$preload" \
    timeout 60 "$root/usr/bin/cruce"
echo "package: the unpacked program ran one press"
