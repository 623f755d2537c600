#!/bin/sh
# Sets up what building quillomar-table with its ground and map options
# needs (GDAL beside what the window needs), and builds it alone (no tests)
# in build/table.
set -eu

cd "$(dirname "$0")/.."
sh scripts/setup.sh run table
cmake -S . -B build/table -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build/table --target quillomar-table
echo "built build/table/table/cli/quillomar-table"
