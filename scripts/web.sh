#!/bin/sh
# Sets up what is missing, builds Quillomar for the web browser with Qt built
# for WebAssembly from Debian's own source (once, kept in the user's cache),
# runs the computation's tests under Node and the page's test in headless
# Chromium, and leaves the page's static files in build/web.
set -eu

cd "$(dirname "$0")/.."
sh scripts/setup.sh run test
qt=$(sh scripts/web_qt.sh)
. scripts/emscripten_env.sh
jobs=$(nproc)
build=build/wasm

# Node 20 runs emscripten 3.1.6's output only without its own fetch.
cmake -S . -B "$build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DCMAKE_BUILD_TYPE=MinSizeRel \
  "-DCMAKE_CROSSCOMPILING_EMULATOR=/usr/bin/node;--no-experimental-fetch" \
  -DQUILLOMAR_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build "$build" --parallel "$jobs"
ctest --test-dir "$build" --parallel "$jobs" --output-on-failure
rm -rf build/web
cmake --install "$build" --prefix build/web >/dev/null

# The page's test in Chromium is a native program of the dev build.
cmake --preset dev >/dev/null
cmake --build --preset dev --target browser_test
ctest --preset dev -L browser --output-on-failure
ls -l build/web
