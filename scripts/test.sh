#!/bin/sh
# Sets up what is missing, builds Quillomar and runs every test: the dev
# build's suite (warnings as errors), then the whole suite again under
# AddressSanitizer and UndefinedBehaviorSanitizer together with a bounded fuzz
# run, then the Windows build's suite under Wine, then the web page's build
# and its tests in headless Chromium.
set -eu

cd "$(dirname "$0")/.."
sh scripts/setup.sh run test
jobs=$(nproc)

cmake --preset dev >/dev/null
cmake --build --preset dev
# The page's tests wait for web.sh, which builds the page first: a page left
# from an earlier run may be older than the sources.
ctest --preset dev --parallel "$jobs" --label-exclude browser

cmake --preset sanitize >/dev/null
cmake --build --preset sanitize
ctest --preset sanitize --parallel "$jobs"

sh scripts/windows.sh
sh scripts/web.sh
