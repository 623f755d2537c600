# Sourced by the scripts that build Qt from Debian's own qt6-base source for
# another platform, once, into the user's cache.

qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
qt_upstream=${qt_version%%+*}
qt_cache=${XDG_CACHE_HOME:-$HOME/.cache}/quillomar
# Debian keeps the host Qt's CMake packages in its multiarch library folder.
host_cmake_dir=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake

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

# download_source FOLDER PACKAGE VERSION unpacks Debian's source package
# PACKAGE of VERSION (an empty one: the archive's own) in FOLDER and prints
# its source folder.
download_source() {
  (
    folder=$1
    package=$2
    version=$3
    set -- $(archive_line | head -n 1)
    [ $# -ge 2 ] || { echo "no Debian archive found in the apt sources" >&2; exit 1; }
    signed_by=${3:-/usr/share/keyrings/debian-archive-keyring.gpg}
    mkdir -p "$folder/apt/lists/partial" "$folder/apt/cache/archives/partial" "$folder/source"
    echo "deb-src [signed-by=$signed_by] $1 $2 main" >"$folder/apt/sources.list"
    apt_options="-o Dir::Etc::SourceList=$folder/apt/sources.list -o Dir::Etc::SourceParts=/dev/null
      -o Dir::State::Lists=$folder/apt/lists -o Dir::Cache=$folder/apt/cache -o APT::Sandbox::User=root"
    echo "Downloading the source of $package $version" >&2
    # shellcheck disable=SC2086 # the options are split on purpose
    apt-get $apt_options update -qq >&2
    # shellcheck disable=SC2086
    (cd "$folder/source" && apt-get $apt_options source -qq "$package${version:+=$version}" >&2)
    find "$folder/source" -mindepth 1 -maxdepth 1 -type d | head -n 1
  )
}

# download_qt_source FOLDER unpacks the source of the host's Qt in FOLDER and
# prints its source folder.
download_qt_source() {
  download_source "$1" qt6-base "$qt_version"
}

# build_qt PREFIX CONFIGURE-ARGUMENTS... builds and installs Qt in PREFIX
# unless it is there. It is built beside PREFIX and moved into place only
# when complete, so an interrupted build is never used.
build_qt() {
  (
    prefix=$1
    shift
    [ -f "$prefix/lib/cmake/Qt6/Qt6Config.cmake" ] && exit 0
    mkdir -p "$qt_cache"
    work=$(mktemp -d "$qt_cache/qt-build.XXXXXX")
    trap 'rm -rf "$work"' EXIT
    trap 'exit 1' INT TERM
    source_dir=$(download_qt_source "$work")
    echo "Building Qt $qt_upstream (once; kept in $prefix)" >&2
    mkdir "$work/build"
    cd "$work/build"
    "$source_dir/configure" -prefix "$work/prefix" -qt-host-path /usr "$@" >&2
    cmake --build . --parallel "$(nproc)" >&2
    cmake --install . >&2
    cd "$qt_cache"
    # Another run may have finished the same build meanwhile; that one serves.
    mv -T "$work/prefix" "$prefix" 2>/dev/null || [ -f "$prefix/lib/cmake/Qt6/Qt6Config.cmake" ]
  )
}
