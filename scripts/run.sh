#!/bin/sh
# Sets up what building and running need, builds the program alone (no tests)
# in build/program and opens its window.
set -eu

cd "$(dirname "$0")/.."
sh scripts/setup.sh run
cmake -S . -B build/program -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build/program --target quillomar
exec build/program/app/quillomar
