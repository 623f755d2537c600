#!/bin/sh
# Builds the Debian packages twice from copies of the source tree in two
# folders, one after the other, and checks that each package is the same byte
# for byte in both; when one differs, shows where. The packages are left in
# OUTPUT_DIR for the tests that check and install them.
#
#   reproducible_package_test.sh SOURCE_DIR OUTPUT_DIR
set -eu
. "$(dirname "$0")/../support/fail_and_skip.sh"

source_dir=$1
output_dir=$2
test_name=reproducible_package_test
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Both builds take the last commit's date; outside a git checkout,
# scripts/package.sh takes the changelog's.
if epoch=$(git -C "$source_dir" log -1 --format=%ct 2>/dev/null); then
  SOURCE_DATE_EPOCH=$epoch
  export SOURCE_DATE_EPOCH
fi

# build_copy FOLDER: copies the source tree but its build folders, with the
# files dated now rather than as in the tree, and builds the package there.
build_copy() {
  mkdir -p "$1"
  tar -C "$source_dir" --exclude=./build --exclude=./.git -cf - . | tar -C "$1" -xmf -
  sh "$1/scripts/package.sh" >"$1.log" 2>&1 || { cat "$1.log" >&2; fail "building in $1 failed"; }
}

# Folder names of different lengths, so that a path kept anywhere shows.
first=$work/a/quillomar
second=$work/second-build/quillomar-copy
build_copy "$first"
build_copy "$second"

set -- "$first"/build/release/*.deb
ls "$first"/build/release/quillomar_*.deb >/dev/null 2>&1 || fail "the build made no quillomar_*.deb"
mkdir -p "$output_dir"
rm -f "$output_dir"/*.deb
for a in "$@"; do
  name=$(basename "$a")
  b=$second/build/release/$name
  [ -f "$b" ] || fail "the second build made no $name"
  if ! cmp -s "$a" "$b"; then
    echo "$test_name: two builds of $name differ" >&2
    if command -v diffoscope >/dev/null 2>&1; then
      diffoscope --no-progress "$a" "$b" >&2 || true
    else
      cmp "$a" "$b" >&2 || true
      rm -rf "$work/members"
      mkdir -p "$work/members"
      for member in $(ar t "$a"); do
        (cd "$work/members" && ar p "$a" "$member" >"a-$member" && ar p "$b" "$member" >"b-$member")
        cmp -s "$work/members/a-$member" "$work/members/b-$member" || echo "differs: $member" >&2
      done
    fi
    exit 1
  fi
  cp "$a" "$output_dir/"
  echo "ok: two builds of $name in different folders are the same, $(wc -c <"$a") bytes"
done
