#!/bin/sh
# Sets up what is missing, builds Quillomar and opens its window.
set -eu

cd "$(dirname "$0")/.."
sh scripts/setup.sh
cmake --preset dev >/dev/null
cmake --build --preset dev
exec build/dev/app/quillomar
