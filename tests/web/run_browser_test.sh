#!/bin/sh
# Runs a browser test program ($1) on the page in $2, with any further
# arguments after its work folder, with a home, XDG folders,
# a browser profile and a D-Bus session bus of its own in a temporary folder,
# removed afterwards.
set -eu

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" \
  XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
if command -v dbus-run-session >/dev/null 2>&1; then
  exec_bus="dbus-run-session --"
else
  exec_bus=""
fi
status=0
program=$1
page=$2
shift 2
$exec_bus "$program" "$page" "$work" "$@" || status=$?
exit "$status"
