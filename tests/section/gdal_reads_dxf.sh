#!/bin/sh
# GDAL's DXF reader, which QGIS opens DXF files with, reads the Chinese
# fixture section's texts back as the same characters; without ogrinfo the
# test is skipped (77).
#
#   sh gdal_reads_dxf.sh FOLDER
set -u

folder=$1
command -v ogrinfo >/dev/null 2>&1 || { echo "ogrinfo is not installed"; exit 77; }
texts=$folder/section_zh.gdal.txt
ogrinfo -ro -al "$folder/section_zh.dxf" >"$texts" 2>&1 || { cat "$texts"; exit 1; }
status=0
for text in 测点5 '高程（米）' 'S4' '10∠80' '比例尺 1:10000，竖轴放大倍率 2'; do
  grep -q "Text (String) = $text" "$texts" || { echo "no text $text"; status=1; }
done
if grep -q 'Text (String) = .*\\U+' "$texts"; then
  echo "texts left as \\U+ escapes:"; grep 'Text (String) = .*\\U+' "$texts" | head -3; status=1
fi
exit $status
