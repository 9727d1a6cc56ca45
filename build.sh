#!/usr/bin/env bash
# Sets up what a fresh Debian 12 machine lacks, builds Quorvane (Release) into build/, and then
# starts the program ("run"), runs every test headless and once more built with sanitizers in
# build-asan/ ("test"), or builds the Debian package build/quorvane_<version>_<arch>.deb ("package").
set -euo pipefail
cd "$(dirname "$0")"

packages=(cmake make g++ qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-l10n-tools qt6-tools-dev
          qt6-translations-l10n libgl-dev fonts-liberation fonts-dejavu-core
          poppler-utils desktop-file-utils appstream dpkg-dev file samba smbnetfs fuse3 spin faketime)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$(nproc)"

case "${1:-run}" in
  run) exec build/Quorvane/quorvane ;;
  test)
    (cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)")
    # The same suite with AddressSanitizer and UndefinedBehaviorSanitizer: any report fails it. The
    # build runs the picture renderers it makes, so the settings hold for the build as well.
    export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp" UBSAN_OPTIONS=print_stacktrace=1
    cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DQV_SANITIZE=ON
    cmake --build build-asan -j"$(nproc)"
    cd build-asan && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)" ;;
  package) cd build && exec cpack -G DEB ;;
  *) echo "usage: $0 [run|test|package]" >&2; exit 2 ;;
esac
