#!/bin/sh
# Builds Qt for 64-bit Windows from Debian's own qt6-base source, once, and
# prints the folder it is installed in. The build is kept in the user's cache,
# keyed by the Qt version and everything that shapes it, so that later runs
# and other clones reuse it; it is built beside that folder and moved into
# place only when complete, so an interrupted build is never used.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
toolchain=$here/../cmake/mingw-w64-x86_64.cmake
version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
compiler=$(dpkg-query -W -f='${Version}' g++-mingw-w64-x86-64-posix)
upstream=${version%%+*}

configure_options="-release -shared -nomake examples -nomake tests
  -no-opengl -no-dbus -no-icu -no-feature-network -no-feature-sql
  -no-feature-concurrent -no-feature-xml -no-feature-printsupport
  -no-feature-tabletevent
  -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre"
# Debian keeps the host Qt's CMake packages in its multiarch library folder.
host_cmake_dir=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake
key=$( (echo "$version $compiler $configure_options $host_cmake_dir"; cat "$toolchain") | sha256sum | cut -c1-12)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/quillomar
prefix=$cache/qt-$upstream-win64-$key

if [ -f "$prefix/lib/cmake/Qt6/Qt6Config.cmake" ]; then
  echo "$prefix"
  exit 0
fi

mkdir -p "$cache"
work=$(mktemp -d "$cache/qt-build.XXXXXX")
trap 'rm -rf "$work"' EXIT INT TERM

# The source comes from the Debian archive this machine already installs
# from, through a deb-src list of its own: the machine's apt sources are left
# as they are.
archive_line() {
  for file in /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] || continue
    awk '
      /^[[:space:]]*$/ { if (deb && uri ~ /debian\/?$/ && suite != "") { print uri, suite, key; exit } deb = 0; uri = ""; suite = ""; key = ""; next }
      /^Types:/ && / deb( |$)/ { deb = 1 }
      /^URIs:/ { uri = $2 }
      /^Suites:/ { suite = $2 }
      /^Signed-By:/ { key = $2 }
      END { if (deb && uri ~ /debian\/?$/ && suite != "") print uri, suite, key }
    ' "$file" | head -n 1
  done
  if [ -f /etc/apt/sources.list ]; then
    sed -n 's/^deb \(\[[^]]*\] \)\{0,1\}\([^ ]*debian\/\{0,1\}\) \([^ ]*\) .*/\2 \3/p' /etc/apt/sources.list
  fi
}
set -- $(archive_line | head -n 1)
[ $# -ge 2 ] || { echo "windows_qt.sh: no Debian archive found in the apt sources" >&2; exit 1; }
signed_by=${3:-/usr/share/keyrings/debian-archive-keyring.gpg}
mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial"
echo "deb-src [signed-by=$signed_by] $1 $2 main" >"$work/apt/sources.list"
apt_options="-o Dir::Etc::SourceList=$work/apt/sources.list -o Dir::Etc::SourceParts=/dev/null
  -o Dir::State::Lists=$work/apt/lists -o Dir::Cache=$work/apt/cache -o APT::Sandbox::User=root"
echo "Downloading the source of qt6-base $version" >&2
# shellcheck disable=SC2086 # the options are split on purpose
apt-get $apt_options update -qq >&2
mkdir "$work/source"
# shellcheck disable=SC2086
(cd "$work/source" && apt-get $apt_options source -qq "qt6-base=$version" >&2)
source_dir=$(find "$work/source" -mindepth 1 -maxdepth 1 -type d | head -n 1)

echo "Building Qt $upstream for Windows (once; kept in $prefix)" >&2
mkdir "$work/build"
cd "$work/build"
# shellcheck disable=SC2086
"$source_dir/configure" -prefix "$work/prefix" -xplatform win32-g++ -qt-host-path /usr \
  $configure_options -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DQT_HOST_PATH_CMAKE_DIR="$host_cmake_dir" >&2
cmake --build . --parallel "$(nproc)" >&2
cmake --install . >&2
cd "$cache"
rm -rf "$work/build" "$work/source"
# Another run may have finished the same build meanwhile; that one serves.
mv -T "$work/prefix" "$prefix" 2>/dev/null || [ -f "$prefix/lib/cmake/Qt6/Qt6Config.cmake" ]
echo "$prefix"
