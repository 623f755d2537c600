#!/bin/sh
# Sets up what is missing, builds Quillomar for the web browser with Debian's
# emscripten, runs the computation's tests under Node and the page's tests in
# headless Chromium and Firefox, and leaves the page's static files in
# build/web. The page's markup is written by a program of the dev build from
# the window's own tables.
set -eu

cd "$(dirname "$0")/.."
sh scripts/setup.sh run test
. scripts/emscripten_env.sh
jobs=$(nproc)
build=build/wasm

cmake --preset dev >/dev/null
# The page's table panel decodes a DEM and the map's layers with geotiff and
# proj4, and the page's tests check it with axe-core: npm's packages of the
# versions, and the digests, that scripts/npm/package-lock.json gives. Debian
# keeps the npm client in a package of its own, which a Node.js that brings
# its own client conflicts with: it is installed only where none is found.
command -v npm >/dev/null 2>&1 || sh scripts/setup.sh npm
mkdir -p build/npm
cp scripts/npm/package.json scripts/npm/package-lock.json build/npm/
npm ci --prefix build/npm --no-audit --no-fund --silent
cmake --build --preset dev --target write_page quillomar-table browser_test firefox_test web_page_bench \
  table_panel_bench

# The page's table panel draws DXF with dxflib, compiled from Debian's own
# source, as for Windows.
dxflib_source=$(sh scripts/dxflib_source.sh)

# Built for speed, for the table panel's run over large tables; the
# calculator's own code, which a first visit waits for, is built for size
# (web/CMakeLists.txt). Node 20 runs emscripten 3.1.6's output only without
# its own fetch.
cmake -S . -B "$build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake \
  -DCMAKE_BUILD_TYPE=Release \
  "-DCMAKE_CROSSCOMPILING_EMULATOR=/usr/bin/node;--no-experimental-fetch" \
  -DQUILLOMAR_PAGE_WRITER="$PWD/build/dev/page_tools_qt/write_page" \
  -DQUILLOMAR_DXFLIB_SOURCE="$dxflib_source" \
  -DQUILLOMAR_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build "$build" --parallel "$jobs"
ctest --test-dir "$build" --parallel "$jobs" --output-on-failure
rm -rf build/web
cmake --install "$build" --prefix build/web >/dev/null

ctest --preset dev -L browser --output-on-failure
ls -l build/web
