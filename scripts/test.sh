#!/bin/sh
# Sets up what is missing, builds Quillomar and runs every test.
set -eu

cd "$(dirname "$0")/.."
sh scripts/setup.sh
cmake --preset dev >/dev/null
cmake --build --preset dev
ctest --preset dev
