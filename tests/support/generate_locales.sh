#!/bin/sh
# Generates glibc locales into a folder of their own, for the tests to find
# through LOCPATH, so that running them changes nothing on the machine. Keeps
# those that are there already; C is built in and needs nothing.
#
#   generate_locales.sh FOLDER LOCALE...    for example de_DE.UTF-8
set -eu

folder=$1
shift
mkdir -p "$folder"
pids=""
for locale in "$@"; do
  [ "$locale" = C ] && continue
  [ -f "$folder/$locale/LC_CTYPE" ] && continue
  # localedef comes with libc-bin, the sources it reads with Debian's locales
  # package; a second or so each, so all at once.
  localedef -i "${locale%%.*}" -f "${locale#*.}" "$folder/$locale" &
  pids="$pids $!"
done
for pid in $pids; do
  wait "$pid" || { echo "generate_locales: localedef failed; is the locales package installed?" >&2; exit 1; }
done
