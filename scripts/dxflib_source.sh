#!/bin/sh
# Unpacks Debian's own source of dxflib, of the version the Linux build links,
# once into the user's cache, and prints its folder: Debian has no dxflib for
# MinGW, so the Windows build compiles these sources into the table program.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
. "$here/qt_build.sh"
version=$(dpkg-query -W -f='${source:Version}' libdxflib-dev)
folder=$qt_cache/dxflib-$version
if [ ! -f "$folder/src/dl_dxf.cpp" ]; then
  mkdir -p "$qt_cache"
  work=$(mktemp -d "$qt_cache/dxflib-source.XXXXXX")
  trap 'rm -rf "$work"' EXIT
  trap 'exit 1' INT TERM
  source_dir=$(download_source "$work" dxflib "$version")
  # Another run may have unpacked the same source meanwhile; that one serves.
  mv -T "$source_dir" "$folder" 2>/dev/null || [ -f "$folder/src/dl_dxf.cpp" ]
fi
echo "$folder"
