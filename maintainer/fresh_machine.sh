#!/bin/sh
# Tries the README's two commands as a newcomer on a fresh Debian 12 machine
# would: makes a minimal Debian 12 root with debootstrap, adds git alone,
# clones the project into it, runs the run command there until its window maps
# on a virtual display of this machine, then the test command, and prints
# what each took: time, packages installed, disk used.
#
#   sh maintainer/fresh_machine.sh [--run-only] ROOT [REPOSITORY [BRANCH]]
#   sh maintainer/fresh_machine.sh --test-again ROOT
#   sh maintainer/fresh_machine.sh --remove ROOT
#
# ROOT is a folder that does not exist yet (or is empty), outside the project.
# REPOSITORY is what to clone, by default the repository this script is in; a
# local folder is bind-mounted read-only into the root for the clone alone.
# BRANCH is the branch to clone, by default that repository's current one.
# --run-only stops after the run command. The root is left behind for a look
# inside; --test-again runs the test command there once more (a later run,
# which finds everything installed and built), and --remove removes it, once
# nothing is mounted below it any more.
#
# Run as root, on a Debian machine with these maintainer's tools, which no
# package list of the project holds:
#
#   apt-get install --no-install-recommends debootstrap xvfb xdotool git
#
# The archive is $DEBIAN_MIRROR, by default http://deb.debian.org/debian.
# Inside the root the programs run as root, with /proc, /sys, /dev,
# /dev/pts and a /dev/shm of its own mounted; every one is unmounted on the
# way out, also after a failure or an interrupt, and nothing is removed while
# one is mounted. Logs go to ROOT/root/fresh-machine-*.log.
set -eu

usage() {
  echo "usage: sh maintainer/fresh_machine.sh [--run-only] ROOT [REPOSITORY [BRANCH]]" >&2
  echo "       sh maintainer/fresh_machine.sh --test-again ROOT" >&2
  echo "       sh maintainer/fresh_machine.sh --remove ROOT" >&2
  exit 2
}

say() { echo "fresh_machine: $*"; }
die() {
  echo "fresh_machine: $*" >&2
  exit 1
}

# The mount points at or below the folder $1, deepest last, from /proc/mounts
# (which writes a space in a path as \040; such roots are refused below).
mounts_below() {
  awk -v root="$1" '$2 == root || index($2, root "/") == 1 { print $2 }' /proc/mounts
}

# Stops every process whose root folder is $1 or below it: a daemon started
# by a test would otherwise keep a mount busy.
stop_processes_in() {
  for signal in TERM KILL; do
    found=""
    for proc in /proc/[0-9]*; do
      process_root=$(readlink "$proc/root" 2>/dev/null) || continue
      case $process_root in
        "$1" | "$1"/*)
          kill -s "$signal" "${proc#/proc/}" 2>/dev/null && found=yes
          ;;
      esac
    done
    [ -n "$found" ] || return 0
    sleep 2
  done
}

# Unmounts everything at or below $1, deepest first; fails if anything is
# still mounted there afterwards.
unmount_below() {
  stop_processes_in "$1"
  for point in $(mounts_below "$1" | sort -r); do
    umount "$point" 2>/dev/null || umount -l "$point" || true
  done
  [ -z "$(mounts_below "$1")" ] || {
    echo "fresh_machine: still mounted below $1:" >&2
    mounts_below "$1" >&2
    return 1
  }
}

# The absolute form of the folder $1, refused where it would be unsafe to
# mount below or remove.
root_folder() {
  case $1 in
    *[[:space:]]*) die "a root folder with blanks in its name is not supported: $1" ;;
  esac
  mkdir -p "$1"
  folder=$(cd "$1" && pwd -P)
  case $folder in
    / | /bin | /boot | /dev | /etc | /home | /lib* | /opt | /proc | /root | /run | /sbin | /srv | /sys | /tmp | /usr | /var)
      die "refusing to use $folder as a root" ;;
  esac
  echo "$folder"
}

# Seconds since the epoch, for the timings.
now() { date +%s; }

# Runs the command "$@" and waits for it. The shell takes a signal only
# between commands, and a long one would keep it waiting; the wait is cut
# short by a signal, which then goes to the exit trap.
waited() {
  "$@" &
  wait "$!"
}

# Runs the command line $1 in the root as its root user, in a login-like
# environment of its own: the host's variables stay out. Further arguments
# are VARIABLE=value settings to add.
in_root() {
  command_line=$1
  shift
  chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM="${TERM:-dumb}" \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@" \
    /bin/sh -c "$command_line"
}

# The packages the root has installed, one a line.
installed_packages() {
  in_root "dpkg-query -W -f='\${db:Status-Abbrev} \${Package}\n'" | awk '$1 == "ii" { print $2 }' | sort
}

# The disk space the root takes, in MiB, the mounted file systems left out.
disk_used() {
  du -sxm "$root" | cut -f1
}

# What the programs in the root need of the host's: its processes, devices
# and kernel settings, and shared memory of its own.
mount_system() {
  mount -t proc proc "$root/proc"
  mount -t sysfs sysfs "$root/sys"
  mount --bind /dev "$root/dev"
  mount --bind /dev/pts "$root/dev/pts"
  mount -t tmpfs -o mode=1777,nosuid,nodev tmpfs "$root/dev/shm"
}

# The exit trap: stops the virtual display, if one runs, and unmounts all
# below the root.
display_pid=""
work=""
clean_up() {
  status=$?
  [ -z "$display_pid" ] || kill "$display_pid" 2>/dev/null || true
  [ -z "$work" ] || rm -rf "$work"
  unmount_below "$root" || status=1
  exit "$status"
}

# Runs the test command in the clone in the root and says what it took.
run_test_command() {
  log=$root/root/fresh-machine-test$1.log
  say "running sh scripts/test.sh (log: $log)"
  installed_packages >"$work/packages-before-test"
  start=$(now)
  test_status=0
  waited in_root "cd /root/quillomar && exec sh scripts/test.sh" >"$log" 2>&1 || test_status=$?
  installed_packages >"$work/packages-after-test"
  say "the test command: $(($(now) - start)) s, exit status $test_status;" \
    "$(comm -13 "$work/packages-before-test" "$work/packages-after-test" | grep -c .) packages installed;" \
    "the root now takes $(disk_used) MiB"
  grep -E 'tests passed|tests failed|\((Failed|Timeout|Not Run|Subprocess aborted)\)' "$log" || true
  return "$test_status"
}

[ "$(id -u)" -eq 0 ] || die "run as root: debootstrap, chroot and mount need it"

case ${1-} in
  --remove | --test-again)
    [ "$#" -eq 2 ] || usage
    root=$(root_folder "$2")
    [ -f "$root/etc/debian_version" ] || die "$root does not look like a Debian root; left alone"
    if [ "$1" = --remove ]; then
      unmount_below "$root" || die "not removing $root while something is mounted below it"
      rm -rf --one-file-system "$root"
      say "removed $root"
      exit 0
    fi
    [ -d "$root/root/quillomar" ] || die "there is no clone in $root"
    [ -z "$(mounts_below "$root")" ] || die "something is mounted below $root already"
    work=$(mktemp -d)
    trap clean_up EXIT
    trap 'exit 1' HUP INT TERM
    mount_system
    run_test_command -again
    exit
    ;;
esac

run_only=""
if [ "${1-}" = --run-only ]; then
  run_only=yes
  shift
fi
[ "$#" -ge 1 ] && [ "$#" -le 3 ] || usage
here=$(cd "$(dirname "$0")/.." && pwd -P)
repository=${2:-$here}
if [ -d "$repository" ]; then
  repository=$(cd "$repository" && pwd -P)
  branch=${3:-$(git -C "$repository" symbolic-ref --short HEAD)}
else
  branch=${3-}
fi
for tool in debootstrap chroot Xvfb xdotool git; do
  command -v "$tool" >/dev/null || die "$tool is not installed here"
done
root=$(root_folder "$1")
case $root/ in
  "$here"/*) die "the root must lie outside the project: $root" ;;
esac
[ -z "$(ls -A "$root")" ] || die "$root is not empty; remove it with --remove first"

work=$(mktemp -d)
trap clean_up EXIT
trap 'exit 1' HUP INT TERM

mirror=${DEBIAN_MIRROR:-http://deb.debian.org/debian}
say "making a minimal Debian 12 root in $root"
start=$(now)
waited debootstrap --variant=minbase bookworm "$root" "$mirror" >"$work/debootstrap.log" 2>&1 ||
  { tail -n 20 "$work/debootstrap.log" >&2; die "debootstrap failed"; }
cp "$work/debootstrap.log" "$root/root/fresh-machine-debootstrap.log"
say "debootstrap: $(($(now) - start)) s, $(installed_packages | wc -l) packages, $(disk_used) MiB"

# What an installed machine has and a bare root lacks: the name servers, the
# certificate authorities its network adds to Debian's (which the
# ca-certificates package takes in when it is installed), and the machine id
# that systemd writes at installation and D-Bus programs read.
cp /etc/resolv.conf "$root/etc/resolv.conf"
if [ -d /usr/local/share/ca-certificates ]; then
  mkdir -p "$root/usr/local/share/ca-certificates"
  cp -R /usr/local/share/ca-certificates/. "$root/usr/local/share/ca-certificates/"
fi
od -An -N16 -tx1 /dev/urandom | tr -d ' \n' >"$root/etc/machine-id"
echo >>"$root/etc/machine-id"
mount_system

say "adding git"
waited in_root "apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends git" \
  >"$root/root/fresh-machine-git.log" 2>&1 || die "installing git failed; see $root/root/fresh-machine-git.log"
before_packages=$work/packages-before
installed_packages >"$before_packages"
before_disk=$(disk_used)
say "with git: $(wc -l <"$before_packages") packages, $before_disk MiB"

# The clone. A local repository is seen through a read-only mount for as
# long as the clone takes.
source=$repository
if [ -d "$repository" ]; then
  mkdir -p "$root/mnt/quillomar-source"
  mount --bind "$repository" "$root/mnt/quillomar-source"
  mount -o remount,bind,ro "$root/mnt/quillomar-source"
  source=/mnt/quillomar-source
fi
say "cloning $repository${branch:+ (branch $branch)}"
start=$(now)
in_root "git clone -q ${branch:+--branch $branch} $source /root/quillomar" ||
  die "the clone failed"
if [ -d "$repository" ]; then
  umount "$root/mnt/quillomar-source"
  rmdir "$root/mnt/quillomar-source"
fi

# The run command, its window watched for on a virtual X server of this
# machine, which the root reaches through its abstract socket.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
display_pid=$!
tries=100
until grep -q '^[0-9][0-9]*$' "$work/display"; do
  tries=$((tries - 1))
  { [ "$tries" -gt 0 ] && kill -0 "$display_pid" 2>/dev/null; } || die "Xvfb did not start: $(cat "$work/xvfb.log")"
  sleep 0.1
done
display=:$(cat "$work/display")
say "running sh scripts/run.sh on display $display"
in_root "cd /root/quillomar && exec sh scripts/run.sh" DISPLAY="$display" \
  >"$root/root/fresh-machine-run.log" 2>&1 &
run_pid=$!
until DISPLAY=$display xdotool search --onlyvisible --name '^Quillomar$' >/dev/null 2>&1; do
  kill -0 "$run_pid" 2>/dev/null ||
    { tail -n 20 "$root/root/fresh-machine-run.log" >&2; die "the run command ended without a window"; }
  sleep 0.2
done
first_window=$(($(now) - start))
stop_processes_in "$root"
wait "$run_pid" 2>/dev/null || true
kill "$display_pid"
display_pid=""
installed_packages >"$work/packages-after-run"
added=$(comm -13 "$before_packages" "$work/packages-after-run")
added_size=$(in_root "dpkg-query -W -f='\${Installed-Size}\n' $(echo "$added" | tr '\n' ' ')" |
  awk '{ kib += $1 } END { printf "%d", kib / 1024 }')
say "from the clone to the first window: $first_window s"
say "the run command installed $(echo "$added" | grep -c .) packages, $added_size MiB installed size;" \
  "the root grew by $(($(disk_used) - before_disk)) MiB, of which the clone and its build" \
  "$(du -sxm "$root/root/quillomar" | cut -f1) MiB and apt's downloaded archives" \
  "$(du -sxm "$root/var/cache/apt/archives" | cut -f1) MiB"
[ -z "$run_only" ] || exit 0
run_test_command ""
