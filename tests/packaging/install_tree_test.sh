#!/bin/sh
# Installs the build into a folder of its own and checks that the desktop
# finds what it looks for there: the program the menu entry starts, the icon it
# names at every size of the icon theme and the metainfo file that launches
# it.
#
#   install_tree_test.sh CMAKE BUILD_DIR
#
# Exits 77 (skipped) where file or the hicolor icon theme is not installed.
set -eu
. "$(dirname "$0")/../support/fail_and_skip.sh"
. "$(dirname "$0")/icon_theme.sh"

cmake=$1
build=$2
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
echo "ok: $entry_name starts bin/$program, shows the icon $icon at every size and is described"
