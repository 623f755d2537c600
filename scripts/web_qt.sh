#!/bin/sh
# Builds Qt for WebAssembly with Debian's emscripten from Debian's own
# qt6-base source, once, and prints the folder it is installed in. As with the
# Windows Qt, the build is kept in the user's cache, keyed by the Qt version
# and everything that shapes it.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
. "$here/qt_build.sh"
. "$here/emscripten_env.sh"
compiler=$(dpkg-query -W -f='${Version}' emscripten)

# Static (the only way Qt builds for the browser), single-threaded, with
# Asyncify so that a modal message box can wait in a nested event loop; only
# what the window uses.
configure_options="-release -static -nomake examples -nomake tests
  -no-feature-thread -device-option QT_EMSCRIPTEN_ASYNCIFY=1
  -no-dbus -no-icu -no-feature-network -no-feature-sql
  -no-feature-concurrent -no-feature-xml -no-feature-printsupport
  -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre"
key=$(echo "$qt_version $compiler $configure_options $host_cmake_dir" | sha256sum | cut -c1-12)
prefix=$qt_cache/qt-$qt_upstream-wasm-$key

# shellcheck disable=SC2086 # the options are split on purpose
build_qt "$prefix" -xplatform wasm-emscripten $configure_options \
  -- -G Ninja -DQT_HOST_PATH_CMAKE_DIR="$host_cmake_dir"
echo "$prefix"
