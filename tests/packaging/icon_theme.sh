# Sourced by the packaging tests.

# icon_theme_problem ICONS_DIR NAME: prints what keeps a desktop from finding
# the icon NAME in the hicolor theme under ICONS_DIR at any size Quillomar is
# drawn for, and fails; prints nothing when it is found at each. A desktop
# looks only in the folders that the theme's index.theme lists with their
# sizes: the system's, from the hicolor-icon-theme package.
icon_theme_problem() {
  index=/usr/share/icons/hicolor/index.theme
  [ -f "$index" ] || { echo "no $index to look the icon up in"; return 1; }
  for folder in 16x16 22x22 24x24 32x32 48x48 64x64 128x128 256x256 scalable; do
    sed -n 's/^Directories=//p' "$index" | tr ',' '\n' | grep -qx "$folder/apps" ||
      { echo "$index lists no folder $folder/apps"; return 1; }
    case $folder in
      scalable)
        icon=$1/hicolor/$folder/apps/$2.svg
        expected="SVG Scalable Vector Graphics image"
        ;;
      *)
        icon=$1/hicolor/$folder/apps/$2.png
        side=${folder%x*}
        expected="PNG image data, $side x $side, 8-bit/color RGBA"
        # The theme must say the folder holds icons of that size.
        size=$(sed -n "/^\[$folder\/apps\]/,/^\[/s/^Size=//p" "$index")
        [ "$size" = "$side" ] || { echo "$index gives $folder/apps the size $size"; return 1; }
        ;;
    esac
    [ -f "$icon" ] || { echo "no icon $icon"; return 1; }
    # The alpha channel keeps the panel's rounded corners from showing black.
    case $(file -b "$icon") in
      "$expected"*) ;;
      *) echo "$icon is not $expected but $(file -b "$icon")"; return 1 ;;
    esac
  done
}
