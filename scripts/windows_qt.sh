#!/bin/sh
# Builds Qt for 64-bit Windows from Debian's own qt6-base source, once, and
# prints the folder it is installed in. The build is kept in the user's cache,
# keyed by the Qt version and everything that shapes it, so that later runs
# and other clones reuse it.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
. "$here/qt_build.sh"
toolchain=$here/../cmake/mingw-w64-x86_64.cmake
compiler=$(dpkg-query -W -f='${Version}' g++-mingw-w64-x86-64-posix)

configure_options="-release -shared -nomake examples -nomake tests
  -no-opengl -no-dbus -no-icu -no-feature-network -no-feature-sql
  -no-feature-concurrent -no-feature-xml -no-feature-printsupport
  -no-feature-tabletevent
  -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre"
key=$( (echo "$qt_version $compiler $configure_options $host_cmake_dir"; cat "$toolchain") | sha256sum | cut -c1-12)
prefix=$qt_cache/qt-$qt_upstream-win64-$key

# shellcheck disable=SC2086 # the options are split on purpose
build_qt "$prefix" -xplatform win32-g++ $configure_options \
  -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DQT_HOST_PATH_CMAKE_DIR="$host_cmake_dir"
echo "$prefix"
