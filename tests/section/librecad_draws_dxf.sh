#!/bin/sh
# LibreCAD's command line prints the fixture section's DXF files to PDF, as
# a CAD user would plot them: each must open and come out as a page with the
# drawing on it. LibreCAD needs no display for it on Qt's offscreen platform;
# without LibreCAD the test is skipped (77).
#
#   sh librecad_draws_dxf.sh FOLDER
set -eu

folder=$1
command -v librecad >/dev/null 2>&1 || { echo "librecad is not installed"; exit 77; }
export QT_QPA_PLATFORM=offscreen
# LibreCAD keeps its settings in the home folder: a fresh one for the run.
HOME=$folder/librecad-home
XDG_RUNTIME_DIR=$HOME/run
mkdir -p "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export HOME XDG_RUNTIME_DIR

status=0
for name in section section_zh; do
  pdf=$folder/$name.pdf
  rm -f "$pdf"
  if ! librecad dxf2pdf -a -o "$pdf" "$folder/$name.dxf" >"$folder/$name.librecad.log" 2>&1; then
    echo "$name.dxf: LibreCAD failed:"; cat "$folder/$name.librecad.log"; status=1; continue
  fi
  # A page with the drawn lines and texts is far more than an empty one's
  # kilobyte or two.
  if [ "$(head -c 5 "$pdf" 2>/dev/null)" != "%PDF-" ] || [ "$(wc -c <"$pdf")" -lt 20000 ]; then
    echo "$name.dxf: LibreCAD drew no picture"; status=1
  fi
done
exit $status
