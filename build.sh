#!/usr/bin/env bash
# Sets up what a fresh Debian 12 machine lacks, builds Quorvane (Release) into build/, and then
# starts the program ("run"), runs every test headless, once more built with sanitizers in
# build-asan/ and once more built for Windows and run under Wine in build-windows/ ("test"), builds
# the Debian package build/quorvane_<version>_<arch>.deb ("package"), or builds the Windows program:
# build-windows/Quorvane/ (portable folder), its zip and build-windows/quorvane-<version>-setup.exe
# ("windows").
set -euo pipefail
cd "$(dirname "$0")"

packages=(cmake make g++ qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-l10n-tools qt6-tools-dev
          qt6-translations-l10n libgl-dev fonts-liberation fonts-dejavu-core
          desktop-file-utils appstream dpkg-dev file samba smbnetfs fuse3 spin faketime
          g++-mingw-w64-x86-64-posix ninja-build xz-utils wine wine64 nsis)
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

# The Windows build: Qt for Windows from Debian's source package (built once into a cache outside
# the clone, see packaging/windows/build-qt.sh), then Quorvane cross-built with MinGW-w64. Returns 3
# when Debian's archive does not hand out the Qt source. (Called with ||, where set -e does not
# hold: each step returns its failure itself.)
build_windows() {
  local qt
  qt="$(packaging/windows/build-qt.sh)" || return
  cmake -S . -B build-windows -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$PWD/packaging/windows/mingw-toolchain.cmake" \
    -DCMAKE_PREFIX_PATH="$qt" -DCMAKE_FIND_ROOT_PATH="$qt" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DQV_HOST_TOOLS="$PWD/build/tools" || return
  cmake --build build-windows -j"$(nproc)" || return
  cmake --build build-windows --target windows_packages
}

case "${1:-run}" in
  run) exec build/Quorvane/quorvane ;;
  test)
    (cd build && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)")
    # The same suite with AddressSanitizer and UndefinedBehaviorSanitizer: any report fails it. The
    # build runs the picture renderers it makes, so the settings hold for the build as well.
    (
      export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp" UBSAN_OPTIONS=print_stacktrace=1
      cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DQV_SANITIZE=ON
      cmake --build build-asan -j"$(nproc)"
      cd build-asan && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
    )
    # The same suite built for Windows, offscreen under Wine. Only a Qt source that cannot be had
    # skips it, and says so last.
    status=0
    build_windows || status=$?
    if ((status == 3)); then
      echo "WINDOWS PASS SKIPPED: Debian's archive did not hand out the qt6-base source (see above)."
      exit 0
    fi
    ((status == 0)) || exit "$status"
    cd build-windows && ctest --output-on-failure -j"$(nproc)"
    echo "Skipped under Windows, each for a fact of Linux:"
    ctest -L linux-only -V 2>/dev/null | sed -n 's/^.*: SKIP /  /p' ;;
  package) cd build && exec cpack -G DEB ;;
  windows)
    status=0
    build_windows || status=$?
    ((status == 0)) || { echo "The Windows build failed (status $status)." >&2; exit "$status"; } ;;
  *) echo "usage: $0 [run|test|package|windows]" >&2; exit 2 ;;
esac
