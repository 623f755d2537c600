#!/bin/sh
# Installs the Debian packages of the lists named that are missing, with sudo
# when not run as root; does nothing when all are there. The lists are
# scripts/LIST-packages.txt: `run` for building and running the program,
# `test` for the tests, the benchmarks and the Windows and web builds on top.
#
#   sh scripts/setup.sh run [test]
set -eu

here=$(dirname "$0")
[ "$#" -gt 0 ] || { echo "usage: sh scripts/setup.sh run [test]" >&2; exit 2; }
missing=""
for list in "$@"; do
  file=$here/$list-packages.txt
  [ -f "$file" ] || { echo "setup.sh: no package list $file" >&2; exit 2; }
  for package in $(grep -v '^#' "$file"); do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    case "$status" in
      *" installed") ;;
      *) missing="$missing $package" ;;
    esac
  done
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
echo "Installing:$missing"
$sudo apt-get -o DPkg::Lock::Timeout=600 update -qq
# shellcheck disable=SC2086 # the list is split on purpose
DEBIAN_FRONTEND=noninteractive $sudo apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends $missing
