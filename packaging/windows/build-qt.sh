#!/usr/bin/env bash
# Builds the Windows Qt that Quorvane links against: a shared Release qtbase for x86_64-w64-mingw32
# from Debian's own source package, with the Linux Qt's moc, rcc and uic as host tools. The result
# goes to a cache folder outside the clone, named by a hash of everything that went into it, so a
# changed option, compiler or source builds a new one and an unchanged one is reused.
#   build-qt.sh            prints the prefix, building it first when the cache lacks it
# QV_QT_CACHE names another cache folder (default /var/cache/quorvane), QV_JOBS the parallel jobs.
# Exits 3 when Debian's archive cannot hand out the source (the caller may skip the Windows side
# then, and only then); any other failure exits non-zero as usual.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
cache="${QV_QT_CACHE:-/var/cache/quorvane}"
jobs="${QV_JOBS:-$(nproc)}"

# Debian 12 ships no deb-src entry; apt-get source needs one for the main archive.
src_list=/etc/apt/sources.list.d/quorvane-debian-src.sources
if ! grep -rqs '^Types:.*deb-src' /etc/apt/sources.list.d/ && ! grep -qs '^deb-src' /etc/apt/sources.list; then
  cat >"$src_list" <<'SRC'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
  apt-get update -qq >&2 || true
fi

downloads="$cache/downloads"
mkdir -p "$downloads"
tarball="$(ls "$downloads"/qt6-base_*.orig.tar.xz 2>/dev/null | tail -n1 || true)"
if [ -z "$tarball" ]; then
  if ! (cd "$downloads" && apt-get source --download-only qt6-base >&2); then
    echo "build-qt.sh: Debian's archive did not hand out the qt6-base source" >&2
    exit 3
  fi
  tarball="$(ls "$downloads"/qt6-base_*.orig.tar.xz | tail -n1)"
fi

options=(
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  # Core, Gui, Widgets, PrintSupport and Test only.
  -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_xml=OFF -DFEATURE_dbus=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_opengl=OFF -DINPUT_opengl=no
  # The +dfsg tarball lacks wintab; Direct2D 1.1 needs headers the MinGW of Debian 12 lacks in part.
  -DFEATURE_tabletevent=OFF -DFEATURE_direct2d1_1=OFF
  # The bundled copies of the image, font and regex libraries.
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
  -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF
  # Regular expressions without PCRE2's JIT. With it, a thread that ran one crashes as it ends:
  # Qt6Core keeps the JIT stack in a thread_local whose destructor, run at the thread's exit under
  # MinGW-w64, frees a pointer read from storage already released (pcre2_jit_stack_free_16 reads
  # 0xffffffffffffffff). A plain std::thread or QThread that matches one expression shows it.
  -DCMAKE_C_FLAGS=-DPCRE2_DISABLE_JIT
)
key="$( { printf '%s\n' "${options[@]}"; cat "$here/mingw-toolchain.cmake"; basename "$tarball"; x86_64-w64-mingw32-g++-posix --version | head -n1;
          dpkg-query -W -f='${Version}' qt6-base-dev-tools; } | sha256sum | cut -c1-16)"
prefix="$cache/qt-mingw-$key"
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

work="$cache/work-$key"
rm -rf "$work" "$prefix"
mkdir -p "$work"
tar -C "$work" -xf "$tarball"
src="$(echo "$work"/qtbase-everywhere-src-*)"
cmake -S "$src" -B "$work/build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$here/mingw-toolchain.cmake" \
  -DCMAKE_INSTALL_PREFIX="$prefix" "${options[@]}" >&2
cmake --build "$work/build" --parallel "$jobs" >&2
cmake --install "$work/build" >&2
touch "$prefix/.complete"
rm -rf "$work"
echo "$prefix"
