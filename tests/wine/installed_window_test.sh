#!/bin/sh
# Installs Quillomar with its setup program, silently, into a Wine prefix of
# its own; runs the installed table program on a map layer; starts the
# installed program on a virtual X server, types cases into it as a user
# would and checks what the window shows; then uninstalls it and checks that
# nothing is left.
#
#   installed_window_test.sh CPACK CPACK_CONFIG EXPECTED_RESULT_RENDER VERSION
#
# It leaves installed-window.png, the window after the first case, in the
# working folder, and where a check fails, what was expected and what was
# shown. Exits 77 (skipped) where a tool of the test is not installed.
set -eu
. "$(dirname "$0")/../support/fail_and_skip.sh"
. "$(dirname "$0")/../support/virtual_display.sh"

cpack=$1
cpack_config=$2
render=$3
version=$4
begin_display_test installed_window_test stop_wine
export WINEPREFIX="$work/prefix"
export WINEDEBUG=-all
unset WINEPATH

# Run by the exit trap: stops the Wine server of the prefix, and with it all
# that still runs there, before the prefix is removed.
stop_wine() {
  wineserver -k 2>/dev/null || true
}

need wine wineserver winepath import compare localedef xdotool
rm -f installed-*.png

# Wine takes the user's language and regional settings from the Unix locale:
# a Chinese system for the installer, German ones (a decimal comma) for the
# program. They are compiled here so that the test needs no locale installed.
export LOCPATH="$work/locales"
mkdir "$LOCPATH"
for locale in zh_CN de_DE; do
  localedef -i "$locale" -f UTF-8 "$LOCPATH/$locale.UTF-8" 2>"$work/localedef.log" ||
    fail "cannot compile the locale $locale.UTF-8"
done

start_virtual_display "$work"

"$cpack" -G NSIS --config "$cpack_config" -B "$work/package" >"$work/cpack.log" 2>&1 ||
  fail "cpack could not build the installer"
setup=$(find "$work/package" -maxdepth 1 -name '*-setup.exe')
[ -n "$setup" ] || fail "cpack left no setup program"

# Without Wine's .NET and HTML engines, which wineboot would offer to download.
LC_ALL=zh_CN.UTF-8 WINEDLLOVERRIDES=mscoree,mshtml= wineboot -i >"$work/wineboot.log" 2>&1 ||
  fail "Wine did not start"

# A Unix path for a Windows one, or for a registry value's Windows path.
unix_path() { winepath -u "$1" 2>/dev/null; }
registry_value() {
  wine reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quillomar' /v "$1" \
    2>/dev/null | tr -d '\r' | sed -n "s/^ *$1 *REG_[A-Z_]* *//p"
}

# Everything on drive C: but the temporary files, to see what the uninstaller
# leaves behind. The per-user programs folder is one of the system's own,
# which Windows provides and Wine makes only when it is first used.
drive_c_files() {
  (cd "$WINEPREFIX/drive_c" && find . -path '*/Temp' -prune -o -print |
    grep -v '^\./users/[^/]*/AppData/Local/Programs$' | LC_ALL=C sort)
}
drive_c_files >"$work/before-install"

LC_ALL=zh_CN.UTF-8 wine "$setup" /S >"$work/setup.log" 2>&1 ||
  fail "the silent install failed"
[ "$(registry_value DisplayVersion)" = "$version" ] ||
  fail "Apps & features lists no version $version"
[ "$(registry_value Publisher)" = "Quillomar developers" ] ||
  fail "Apps & features lists no publisher"
folder=$(unix_path "$(registry_value InstallLocation)")
[ -f "$folder/quillomar.exe" ] || fail "the program is not in the folder the installer names"
# The Start-menu entry is named as the desktop entry is on a Chinese system.
shortcut="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/视倾角计算.lnk"
[ -f "$shortcut" ] || fail "no Start-menu entry named 视倾角计算"

# The installed table program takes a fault in longitude and latitude into
# the table's UTM zone, on the zone's central meridian: its GDAL module,
# GDAL's DLL and PROJ's proj.db are installed beside it and found with
# nothing set.
printf 'station,easting,northing,elevation,dip_direction,dip\nS1,500000,2987000,200,90,30\n' \
  >"$work/stations.csv"
printf '{"type": "FeatureCollection", "features": [{"type": "Feature", "properties": {"name": "F1"},
  "geometry": {"type": "LineString", "coordinates": [[117, 26.9], [117, 27.1]]}}]}\n' >"$work/fault.geojson"
(cd "$work" && wine "$folder/quillomar-table.exe" --section-line 400000,2987000,600000,2987000 \
  --crs EPSG:32650 --map-lines fault.geojson --label-field name --crossings crossings.csv \
  -o stations-out.csv stations.csv >table.log 2>&1) || fail "the installed quillomar-table: $(cat "$work/table.log")"
grep -q '^line,F1,100000.00,100000.00,500000.00,' "$work/crossings.csv" ||
  fail "the installed quillomar-table's crossing: $(cat "$work/crossings.csv")"

export LC_ALL=de_DE.UTF-8
wine "$folder/quillomar.exe" >"$work/quillomar.log" 2>&1 &
program_pid=$!
started="$program_pid $started"

wait_for_window "$program_pid" Quillomar
main_window=$window

# The checker is run beside the program, on the same DLLs, and removed again.
cp "$render" "$folder/expected_result_render.exe"

# expect_shown STAGE TEXT1..TEXT4 LABEL2 LABEL6: waits until the result
# labels of the window show what the checker's own form shows for these
# inputs, which must read LABEL2 and LABEL6.
expect_shown() {
  stage=$1
  shift
  wine "$folder/expected_result_render.exe" "Z:$work" "$@" >"$work/rectangles" 2>"$work/render.log" ||
    fail "$stage: $(cat "$work/render.log")"
  rectangles=$(tr -d '\r' <"$work/rectangles")
  tries=100
  while :; do
    import -window "$main_window" "$work/shown.png"
    differing=""
    for label in $(echo "$rectangles" | sed 's/ /=/'); do
      rectangle=${label#*=}
      convert "$work/shown.png" -crop "$rectangle" +repage "$work/shown-label.png"
      convert "$work/expected.png" -crop "$rectangle" +repage "$work/expected-label.png"
      compare -metric AE "$work/shown-label.png" "$work/expected-label.png" null: 2>/dev/null ||
        differing="$differing ${label%%=*}"
    done
    [ -z "$differing" ] && return 0
    tries=$((tries - 1))
    if [ "$tries" -eq 0 ]; then
      cp "$work/shown.png" "installed-$stage-shown.png"
      cp "$work/expected.png" "installed-$stage-expected.png"
      fail "$stage: the window does not show what is expected in$differing" \
        "(see installed-$stage-*.png)"
    fi
    sleep 0.3
  done
}

# There is no window manager to hand out the focus.
xdotool windowfocus --sync "$main_window"
xdotool type 0
xdotool key Tab
xdotool type 60
xdotool key Tab
xdotool type 45
expect_shown comma_mark 1 0 60 45 26,57 '\'
import -window "$main_window" installed-window.png

# A dip of 95 degrees is out of range: the message says so, and its box
# closes on Enter, leaving the dip box empty.
xdotool key BackSpace BackSpace
xdotool type 95
wait_for window_shown "$program_pid" 输入数据有误！ ||
  fail "no error message for a dip of 95 degrees"
xdotool windowfocus --sync "$window"
xdotool key Return
message_closed() { ! window_shown "$program_pid" 输入数据有误！; }
wait_for message_closed || fail "the error message does not close on Enter"
expect_shown after_error 1 0 60 "" 0 -

rm "$folder/expected_result_render.exe"
kill "$program_pid"
wait "$program_pid" 2>/dev/null || true

# The uninstaller runs from a copy of itself in the temporary folder, so it is
# waited for by what it removes.
wine "$folder/Uninstall.exe" /S >"$work/uninstall.log" 2>&1 || fail "the silent uninstall failed"
uninstalled() { [ ! -e "$folder" ]; }
wait_for uninstalled || fail "the uninstaller left the program's folder"
[ -z "$(registry_value DisplayVersion)" ] || fail "Apps & features still lists Quillomar"
drive_c_files >"$work/after-uninstall"
left=$(LC_ALL=C comm -13 "$work/before-install" "$work/after-uninstall")
[ -z "$left" ] || fail "the uninstaller left: $left"
