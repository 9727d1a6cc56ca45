#!/usr/bin/env bash
# windows_installer.sh <wine-run> <setup.exe> <render_practice_screenshot.exe>: the installer as a
# school runs it across a room, under the build's Wine. "/S" installs without a question into
# Program Files, with the program, its DLLs and plugins, the library, a Start-menu entry and an
# entry in the installed programs; the installed program starts, and Practice opens on the
# installed library with the installed DLLs and shows an equation with its answer;
# "uninstall.exe /S" takes all of it away again.
set -euo pipefail
run="$1" setup="$2" practice="$3"
prefix="$(dirname "$run")/wineprefix"
folder="$prefix/drive_c/Program Files/Quorvane"
menu="$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Quorvane.lnk"
fail() { echo "FAIL: $*"; exit 1; }

[ -f "$setup" ] || fail "no installer at $setup: build the target windows_packages first"
# Each step has two minutes: a dialog that nobody can answer would otherwise wait for ever.
timeout 120 "$run" "$setup" /S || fail "the silent install did not finish"
for file in quorvane.exe uninstall.exe Qt6Core.dll Qt6Widgets.dll libstdc++-6.dll platforms/qwindows.dll \
            styles/qwindowsvistastyle.dll imageformats/qjpeg.dll Master.txt names.txt H2O.bmp example1.jpg; do
  [ -f "$folder/$file" ] || fail "the installation lacks $file"
done
[ -f "$menu" ] || fail "no Start-menu entry"
WINEDEBUG=-all WINEPREFIX="$prefix" wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quorvane' /v DisplayVersion |
  grep -q "@PROJECT_VERSION@" || fail "no uninstall entry with the version @PROJECT_VERSION@"

# The installed program, on Wine's display driver for no display, still runs after a few seconds: every DLL
# and plugin it needs was found (a missing one ends it at once).
env -u DISPLAY "$run" "$folder/quorvane.exe" &
program=$!
sleep 5
kill -0 "$program" 2>/dev/null || fail "the installed program ended at its start"
kill "$program"
wait "$program" 2>/dev/null || true

# Practice on the installed library, drawn by the screenshot tool from the installation's folder,
# so that it loads the installed DLLs and the installed windows platform plugin.
cp "$practice" "$folder/"
shot="$(mktemp --suffix=.png)"
env -u DISPLAY QT_QPA_PLATFORM=windows timeout 120 "$run" "$folder/$(basename "$practice")" 'C:\Program Files\Quorvane' \
  "Z:${shot//\//\\}" || fail "Practice did not open on the installed library"
[ -s "$shot" ] || fail "Practice drew nothing"
rm -f "$shot" "$folder/$(basename "$practice")"

# The uninstaller copies itself elsewhere and runs from there; wait for it to finish.
timeout 120 "$run" "$folder/uninstall.exe" /S || fail "the silent uninstall did not start"
for _ in $(seq 100); do
  [ -e "$folder" ] || break
  sleep 0.2
done
[ ! -e "$folder" ] || fail "the uninstaller left $(find "$folder" | head -n 5)"
[ ! -e "$menu" ] || fail "the uninstaller left the Start-menu entry"
echo "PASS: silent install, start, Practice on the installed library, silent uninstall"
