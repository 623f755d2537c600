#!/bin/sh
# Builds the Debian packages in build/release (or the folder given) from the
# release preset: quillomar and, where GDAL is found, the table program's
# GDAL module in a package of its own. Two runs on one commit give the same
# bytes: every time in the packages is the last commit's (SOURCE_DATE_EPOCH,
# when not set already; the latest changelog entry's outside a git checkout),
# and the build folder leaves no trace in them.
#
#   sh scripts/package.sh [BUILD_DIR]
set -eu

source_dir=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${1:-$source_dir/build/release}

if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(git -C "$source_dir" log -1 --format=%ct 2>/dev/null) ||
    SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$source_dir/packaging/debian/changelog.in" -STimestamp)
fi
export SOURCE_DATE_EPOCH
# Qt's resource compiler and cpack read SOURCE_DATE_EPOCH; sorting and
# messages follow the C locale, and new files get Debian's modes.
export LC_ALL=C.UTF-8 TZ=UTC
umask 022

cd "$source_dir"
cmake --preset release -B "$build_dir" >/dev/null
cmake --build "$build_dir"
cd "$build_dir"
cpack -G DEB >/dev/null
ls "$build_dir"/*.deb
