#!/bin/sh
# Installs the build into a folder of its own and checks that the desktop
# finds what it looks for there: the program the menu entry starts, the icon it
# names at every size of the icon theme and the metainfo file that launches
# it; and that the manual pages, the changelog and the copyright file name
# MAKER ("NAME <ADDRESS>"), the maker the build was configured with.
#
#   install_tree_test.sh CMAKE BUILD_DIR MAKER
#
# Exits 77 (skipped) where file or the hicolor icon theme is not installed.
set -eu
. "$(dirname "$0")/../support/fail_and_skip.sh"
. "$(dirname "$0")/icon_theme.sh"

cmake=$1
build=$2
maker=$3
test_name=install_tree_test
need file
[ -f /usr/share/icons/hicolor/index.theme ] || skip "hicolor-icon-theme is not installed"
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

"$cmake" --install "$build" --prefix "$prefix" >"$prefix/install.log" 2>&1 ||
  { cat "$prefix/install.log" >&2; fail "cmake --install failed"; }

set -- "$prefix"/share/applications/*.desktop
{ [ "$#" -eq 1 ] && [ -f "$1" ]; } || fail "expected one desktop entry in share/applications"
entry=$1
entry_name=$(basename "$entry")

value_of() {
  sed -n "s/^$1=//p" "$entry"
}

program=$(value_of Exec)
[ -x "$prefix/bin/$program" ] || fail "Exec=$program is not installed in bin"

icon=$(value_of Icon)
problem=$(icon_theme_problem "$prefix/share/icons" "$icon") || fail "Icon=$icon: $problem"

metainfo="$prefix/share/metainfo/${entry_name%.desktop}.metainfo.xml"
[ -f "$metainfo" ] || fail "no metainfo file named after $entry_name"
grep -q "<launchable type=\"desktop-id\">$entry_name</launchable>" "$metainfo" ||
  fail "the metainfo file does not launch $entry_name"
grep -q "<binary>$program</binary>" "$metainfo" ||
  fail "the metainfo file does not provide the binary $program"

for page in quillomar quillomar-table; do
  gzip -dc "$prefix/share/man/man1/$page.1.gz" | grep -qxF "$maker" ||
    fail "the manual page of $page does not name $maker among its authors"
done
grep -qxF "Upstream-Contact: $maker" "$prefix/share/doc/quillomar/copyright" ||
  fail "the copyright file does not name $maker as the contact"
set -- "$prefix"/share/doc/quillomar/changelog*.gz
gzip -dc "$1" | grep -qF " -- $maker  " || fail "the changelog's entry is not signed by $maker"
echo "ok: $entry_name starts bin/$program, shows the icon $icon at every size and is described; $maker is named as the maker"
