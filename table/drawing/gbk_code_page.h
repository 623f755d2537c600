#pragma once

#include "section/section_dxf.h"

namespace quillomar {

// The code page of Chinese CAD, ANSI_936 (GBK), its characters' two bytes
// taken from GB18030's two-byte codes, and AutoCAD's Chinese big font,
// gbcbig.shx, that Chinese CAD users have.
const DxfCodePage& GbkCodePage();

}  // namespace quillomar
