#!/bin/sh
# Sets up what is missing, builds Quillomar for 64-bit Windows with Debian's
# MinGW-w64, Qt and GDAL built from Debian's own sources (once, kept in the
# user's cache) and dxflib compiled from Debian's own source, runs its tests
# under Wine, and leaves a portable zip file and an installer in
# build/windows. The Linux quillomar-table is built too (build/table), for
# the test that holds the Windows one's ground and map to its bytes.
set -eu

cd "$(dirname "$0")/.."
sh scripts/setup.sh run test
qt=$(sh scripts/windows_qt.sh)
dxflib=$(sh scripts/dxflib_source.sh)
gdal=$(sh scripts/windows_gdal.sh)
sh scripts/table.sh
jobs=$(nproc)
build=build/windows

# Wine's server is kept up for the whole run, not started again for each of
# the many short test programs, and stopped at the end.
export WINEPREFIX="$PWD/$build/wine"
export WINEDEBUG=-all
trap 'wineserver -k 2>/dev/null || true' EXIT
trap 'exit 1' HUP INT TERM

# A build folder configured with another Qt or GDAL (an older cache) starts
# afresh.
if [ -f "$build/CMakeCache.txt" ] && ! grep -q "^CMAKE_FIND_ROOT_PATH:.*=$qt;$gdal\$" "$build/CMakeCache.txt"; then
  rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
fi

# -O2 as in the Linux builds: at -O3 GCC 12 warns falsely of overlapping
# copies inside std::string.
cmake -S . -B "$build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
  -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DCMAKE_FIND_ROOT_PATH="$qt;$gdal" \
  -DQT_HOST_PATH=/usr \
  -DQUILLOMAR_DXFLIB_SOURCE="$dxflib" \
  -DQUILLOMAR_LINUX_TABLE="$PWD/build/table/table/cli/quillomar-table" \
  -DQUILLOMAR_WARNINGS_AS_ERRORS=ON >/dev/null
wineserver -p
cmake --build "$build" --parallel "$jobs"
ctest --test-dir "$build" --parallel "$jobs" --output-on-failure
(cd "$build" && cpack -C Release)
rm -rf "$build/_CPack_Packages"
ls -l "$build"/quillomar-*-win64.zip "$build"/quillomar-*-win64-setup.exe
