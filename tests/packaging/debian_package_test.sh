#!/bin/sh
# Installs the Debian package in PACKAGE_DIR on this machine with whatever it
# depends on, checks what it installed, starts the installed program on an X
# server of its own, finds its window, and removes again exactly what it
# installed, dependencies included, also when a check fails. The package's
# maintainer must be MAKER ("NAME <ADDRESS>"), the maker the build names.
# Given GEODATA, the name of the table program's GDAL module's package, it
# checks that quillomar alone refuses the ground's options, naming that
# package, and needs no GDAL, and that with the module's package installed
# beside it the installed table program samples a DEM.
#
#   debian_package_test.sh PACKAGE_DIR APP_ID MAKER [GEODATA]
#
# Before installing, it writes what it is about to install into a marker file
# of its own; a run ended before its clean-up (killed by ctest's timeout, say)
# leaves the marker behind, and the next run removes what it lists first.
# Installing needs root or passwordless sudo; without either, and when a
# quillomar that this test did not install is there (it would be removed), the
# test is skipped with exit status 77.
set -eu
. "$(dirname "$0")/../support/fail_and_skip.sh"
. "$(dirname "$0")/../support/virtual_display.sh"
. "$(dirname "$0")/icon_theme.sh"

package_dir=$1
app_id=$2
maker=$3
geodata=${4:-}
test_name=debian_package_test
# apt's messages are read below, in English.
export LC_ALL=C.UTF-8
marker_dir=/var/lib/quillomar-package-test
marker=$marker_dir/installed
# The working folder of the run that wrote the marker, for the next run to
# remove should this one be killed.
work_note=$marker_dir/work

need Xvfb xauth xdotool
if [ "$(id -u)" -eq 0 ]; then
  as_root=""
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  as_root="sudo -n"
else
  skip "installing the package needs root or passwordless sudo"
fi

work=$(mktemp -d -t quillomar-package-test.XXXXXX)
# apt reads a local package as its own unprivileged user.
chmod 755 "$work"
started=""
installing=""

# Runs apt-get as root, its output into apt.log; it waits up to five minutes
# for another apt or dpkg to release the lock.
apt_get() {
  # shellcheck disable=SC2086 # as_root is empty or a command with its option
  $as_root env DEBIAN_FRONTEND=noninteractive \
    apt-get -y -o DPkg::Lock::Timeout=300 "$@" >>"$work/apt.log" 2>&1
}

# The state dpkg knows a package in, such as "ii" (installed) or "rc" (removed,
# its configuration kept); "un" for one it does not know.
package_state() {
  state=$(dpkg-query -W -f='${db:Status-Abbrev}' "$1" 2>/dev/null || true)
  echo "${state:-un}" | cut -c1-2
}

# The marker's lines are "PACKAGE STATE", the state each package was in before
# the install: "un" ones are purged again, "rc" ones only removed, so that each
# returns to that state.
packages_to() {
  awk -v state="$1" '$2 == state { print $1 }' "$marker"
}

# Every package the marker lists, on one line.
marker_packages() {
  awk '{ printf "%s%s", sep, $1; sep = " " }' "$marker"
}

undo_install() {
  echo "removing what the package test installed: $(marker_packages)" >>"$work/apt.log"
  # A run killed while dpkg was at work leaves it half done, and apt refuses
  # to go on until dpkg has finished; another dpkg at work holds the lock.
  if [ -n "$(dpkg --audit)" ]; then
    # shellcheck disable=SC2086 # as_root is empty or a command with its option
    wait_for $as_root dpkg --configure -a >>"$work/apt.log" 2>&1 || return 1
  fi
  for state in un rc; do
    present=""
    for package in $(packages_to "$state"); do
      case $(package_state "$package") in
        un) ;;
        rc) [ "$state" = rc ] || present="$present $package" ;;
        *) present="$present $package" ;;
      esac
    done
    [ -n "$present" ] || continue
    if [ "$state" = un ]; then action=purge; else action=remove; fi
    # Refuse to take anything else with them: packages that came to depend on
    # them meanwhile.
    # shellcheck disable=SC2086 # the list is split on purpose
    others=$(apt-get -s "$action" $present 2>/dev/null | awk '/^(Remv|Purg) / { print $2 }' |
      grep -vxF "$(printf '%s\n' $present)" | tr '\n' ' ' || true)
    [ -z "$others" ] || { echo "$action$present would also remove: $others" >&2; return 1; }
    # shellcheck disable=SC2086
    apt_get "$action" $present || return 1
  done
  for state in un rc; do
    for package in $(packages_to "$state"); do
      now=$(package_state "$package")
      [ "$now" = "$state" ] || { echo "$package is left in state $now, not $state" >&2; return 1; }
    done
  done
  $as_root rm -f "$marker" "$work_note"
  $as_root rmdir "$marker_dir" 2>/dev/null || true
}

undo_if_installing() {
  if [ -n "$installing" ] && ! undo_install; then
    echo "$test_name: removing what it installed failed; the next run tries again" >&2
    status=1
  fi
}
trap 'clean_up_on_exit undo_if_installing' EXIT
trap 'exit 1' HUP INT TERM

if [ -f "$marker" ]; then
  echo "an earlier run ended before its clean-up; removing what it installed: $(marker_packages)"
  earlier_work=$(cat "$work_note" 2>/dev/null || true)
  undo_install || fail "could not remove what an earlier run installed"
  case $earlier_work in
    */quillomar-package-test.*) rm -rf "$earlier_work" ;;
  esac
fi
for name in quillomar $geodata; do
  case $(package_state "$name") in
    un | rc) ;;
    *) skip "$name is installed on this machine already and would be removed" ;;
  esac
done

# package_file NAME: the one NAME_*.deb of PACKAGE_DIR, copied into the
# working folder, where apt's own user reads it.
package_file() {
  set -- "$package_dir/$1"_*.deb
  { [ "$#" -eq 1 ] && [ -f "$1" ]; } || fail "no single $(basename "$1") in $package_dir"
  cp "$1" "$work/"
  echo "$work/$(basename "$1")"
}
main_deb=$(package_file quillomar)
module_deb=""
[ -z "$geodata" ] || module_deb=$(package_file "$geodata")
for file in $main_deb $module_deb; do
  maintainer=$(dpkg-deb -f "$file" Maintainer)
  [ "$maintainer" = "$maker" ] || fail "$(basename "$file")'s maintainer is $maintainer, not $maker"
done
if [ -n "$geodata" ]; then
  # The module's package goes with the quillomar of its own build, and GDAL's
  # library comes with it alone.
  depends=$(dpkg-deb -f "$module_deb" Depends)
  version=$(dpkg-deb -f "$main_deb" Version)
  case ", $depends," in
    *", quillomar (= $version),"*) ;;
    *) fail "$geodata depends on $depends, not on quillomar (= $version)" ;;
  esac
  echo "$depends" | grep -q "libgdal" || fail "$geodata does not depend on GDAL's library: $depends"
  ! dpkg-deb -f "$main_deb" Depends | grep -q gdal || fail "quillomar depends on GDAL"
fi

# What apt would do, as "Inst PACKAGE (VERSION ...)" lines; an upgrade, shown as
# "Inst PACKAGE [OLD] (NEW ...)", or a removal could not be undone.
# shellcheck disable=SC2086 # module_deb is empty or one path without blanks
apt-get -s install --no-install-recommends "$main_deb" $module_deb >"$work/plan.log" 2>&1 ||
  fail "apt-get cannot install $main_deb $module_deb"
if grep -Eq '^(Remv|Purg) |^Inst [^ ]+ \[' "$work/plan.log"; then
  fail "installing would upgrade or remove packages: $(grep -E '^(Remv|Purg|Inst) ' "$work/plan.log")"
fi
$as_root mkdir -p "$marker_dir"
echo "$work" | $as_root tee "$work_note" >/dev/null
for package_name in $(awk '/^Inst / { print $2 }' "$work/plan.log"); do
  echo "$package_name $(package_state "$package_name")"
done | $as_root tee "$marker" >/dev/null
grep -qx "quillomar un\|quillomar rc" "$marker" || fail "apt would not install quillomar: $(cat "$work/plan.log")"
installing=yes
apt_get install --no-install-recommends "$main_deb" || fail "apt-get install $main_deb failed"

# A table with a place, and a DEM under it, for the ground's options.
printf 'station,easting,northing,dip_direction,dip\nS1,500045,3000045,90,30\n' >"$work/stations.csv"
ground_run() {
  /usr/bin/quillomar-table --section-line 500000,3000000,500090,3000090 --dem "$work/dem.asc" \
    -o "$work/ground.csv" "$work/stations.csv" 2>"$work/ground.log"
}
if [ -n "$geodata" ]; then
  printf 'ncols 3\nnrows 3\nxllcorner 500000\nyllcorner 3000000\ncellsize 30\n' >"$work/dem.asc"
  printf '100 100 100\n100 150 100\n100 100 100\n' >>"$work/dem.asc"
  status=0
  ground_run || status=$?
  [ "$status" -eq 2 ] && grep -q "which the package $geodata installs" "$work/ground.log" ||
    fail "without $geodata, --dem: exit $status: $(cat "$work/ground.log")"
  apt_get install --no-install-recommends "$module_deb" ||
    fail "apt-get install $module_deb failed"
fi
# Another apt may have installed some of the plan meanwhile; the marker keeps
# only what this one unpacked ("Unpacking NAME:ARCH (VERSION) ...").
sed -n 's/^Unpacking \([^ :]*\).*/\1/p' "$work/apt.log" >"$work/unpacked"
awk 'NR == FNR { unpacked[$1] = 1; next } { name = $1; sub(/:.*/, "", name) } name in unpacked' "$work/unpacked" "$marker" >"$work/marker"
$as_root cp "$work/marker" "$marker"
if [ -n "$geodata" ]; then
  # The station at the centre of the DEM's middle cell stands at its 150 m.
  ground_run || fail "with $geodata, --dem: exit $?: $(cat "$work/ground.log")"
  grep -q "^S1,500045,3000045,90,30,150.00," "$work/ground.csv" ||
    fail "with $geodata, --dem wrote $(cat "$work/ground.csv")"
fi

entry=/usr/share/applications/$app_id.desktop
for file in /usr/bin/quillomar /usr/bin/quillomar-table "$entry" \
  /usr/share/metainfo/$app_id.metainfo.xml /usr/share/man/man1/quillomar.1.gz \
  /usr/share/man/man1/quillomar-table.1.gz /usr/share/doc/quillomar/copyright; do
  [ -f "$file" ] || fail "the package did not install $file"
done
set -- /usr/share/doc/quillomar/changelog*.gz
[ -f "$1" ] || fail "the package did not install its changelog in /usr/share/doc/quillomar"
icon=$(sed -n 's/^Icon=//p' "$entry")
problem=$(icon_theme_problem /usr/share/icons "$icon") || fail "Icon=$icon: $problem"

printf 'dipdir,dip\n60,45\n' | /usr/bin/quillomar-table --section-azimuth 0 >"$work/table.csv" ||
  fail "the installed quillomar-table failed"
grep -qx '60,45,26.57,\\,' "$work/table.csv" ||
  fail "the installed quillomar-table wrote $(cat "$work/table.csv")"

start_virtual_display "$work"

/usr/bin/quillomar 2>"$work/quillomar.log" &
program_pid=$!
started="$program_pid $started"
wait_for_window "$program_pid" Quillomar

# The desktop ties the running window to its menu entry through its class.
window_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
xdotool search --class "^$window_class\$" 2>/dev/null | grep -qx "$window" ||
  fail "the window's class is not StartupWMClass=$window_class of $entry"

kill "$program_pid"
wait "$program_pid" 2>/dev/null || true
started=$display_server
installed=$(marker_packages)
undo_install || fail "removing what it installed failed"
installing=""
[ ! -e /usr/bin/quillomar ] || fail "/usr/bin/quillomar is left after removing the package"
echo "ok: installing $(basename "$main_deb")${module_deb:+ and $(basename "$module_deb")} brings $installed; the window shows${geodata:+, the ground is sampled}, and all of it is removed again"
