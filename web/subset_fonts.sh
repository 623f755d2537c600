#!/bin/sh
# Cuts Debian's two Chinese faces down to the characters the window shows, for
# the browser, where no Chinese face is installed: AR PL UMing CN for the
# Song-style text and WenQuanYi Zen Hei for the Hei-style title. Run from the
# top of the source tree after changing a text of the window; writes
# web/fonts/*.ttf.
set -eu

cd "$(dirname "$0")/.."
characters=$(mktemp)
trap 'rm -f "$characters"' EXIT
# Every character of the window's and the computation's sources, the printable
# ASCII range, and the words of Qt's Chinese translation the window shows: the
# message box's button and the input boxes' menu.
{
  find window calc -name '*.cpp' -o -name '*.h' | sort | xargs cat
  printf '%s' ' !"#$%&'"'"'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\]^_`abcdefghijklmnopqrstuvwxyz{|}~'
  printf '%s' '确定撤销撤消重做剪切复制粘贴删除全选'
} >"$characters"

subset() {
  /usr/bin/python3 -m fontTools.subset "$1" --font-number="$2" --text-file="$characters" \
    --layout-features='*' --no-hinting --desubroutinize --output-file="$3"
}
subset /usr/share/fonts/truetype/arphic/uming.ttc 0 web/fonts/uming-subset.ttf
subset /usr/share/fonts/truetype/wqy/wqy-zenhei.ttc 0 web/fonts/zenhei-subset.ttf
