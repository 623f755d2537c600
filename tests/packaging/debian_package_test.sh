#!/bin/sh
# Builds the Debian package, installs it on this machine, starts the installed
# program on an X server of its own, finds its window, and removes the package
# again, also when a check fails.
#
#   debian_package_test.sh CPACK CPACK_CONFIG APP_ID
#
# Installing needs root or passwordless sudo; without either, and when
# quillomar is installed already (it would be removed), the test is skipped
# with exit status 77.
set -eu
. "$(dirname "$0")/../virtual_display.sh"

cpack=$1
config=$2
app_id=$3
skipped=77

if [ "$(id -u)" -eq 0 ]; then
  as_root=""
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  as_root="sudo -n"
else
  echo "skipped: installing the package needs root or passwordless sudo"
  exit "$skipped"
fi
case $(dpkg-query -W -f='${Status}' quillomar 2>/dev/null || true) in
  *" installed")
    echo "skipped: quillomar is installed on this machine already and would be removed"
    exit "$skipped"
    ;;
esac

work=$(mktemp -d)
# apt reads a local package as its own unprivileged user.
chmod 755 "$work"
started=""
installed=""

# Runs apt-get as root, its output into apt.log; it waits up to five minutes
# for another apt or dpkg to release the lock.
apt_get() {
  # shellcheck disable=SC2086 # as_root is empty or a command with its option
  $as_root env DEBIAN_FRONTEND=noninteractive \
    apt-get -y -qq -o DPkg::Lock::Timeout=300 "$@" >>"$work/apt.log" 2>&1
}

remove_package() {
  if [ -z "$installed" ]; then return; fi
  if ! apt_get remove quillomar; then
    echo "debian_package_test: apt-get remove quillomar failed" >&2
    status=1
  fi
}
trap 'clean_up_on_exit remove_package' EXIT
trap 'exit 1' HUP INT TERM

fail() {
  echo "debian_package_test: $*" >&2
  exit 1
}

"$cpack" --config "$config" -B "$work/package" >"$work/cpack.log" 2>&1 || fail "cpack failed"
set -- "$work"/package/quillomar_*.deb
{ [ "$#" -eq 1 ] && [ -f "$1" ]; } || fail "cpack made no quillomar_*.deb"
package=$1

installed=yes
apt_get install --no-install-recommends "$package" || fail "apt-get install $package failed"

entry=/usr/share/applications/$app_id.desktop
for file in /usr/bin/quillomar "$entry" /usr/share/icons/hicolor/32x32/apps/$app_id.png \
  /usr/share/metainfo/$app_id.metainfo.xml; do
  [ -f "$file" ] || fail "the package did not install $file"
done

start_virtual_display "$work"
started=$display_server

/usr/bin/quillomar 2>"$work/quillomar.log" &
program_pid=$!
started="$program_pid $started"

window_shown() {
  kill -0 "$program_pid" 2>/dev/null || fail "the installed quillomar exited without a window"
  window=$(xdotool search --name '^Quillomar$' 2>/dev/null | head -n 1)
  [ -n "$window" ]
}
wait_for window_shown || fail "no window named Quillomar appeared"

# The desktop ties the running window to its menu entry through its class.
window_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
xdotool search --class "^$window_class\$" 2>/dev/null | grep -qx "$window" ||
  fail "the window's class is not StartupWMClass=$window_class of $entry"

kill "$program_pid"
wait "$program_pid" 2>/dev/null || true
started=$display_server
apt_get remove quillomar || fail "apt-get remove quillomar failed"
installed=""
[ ! -e /usr/bin/quillomar ] || fail "/usr/bin/quillomar is left after removing the package"
echo "ok: $(basename "$package") installs, shows its window and removes cleanly"
