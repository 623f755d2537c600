#pragma once

#include <string>

#include "section/paper_layout.h"

namespace quillomar {

// The laid-out drawing as an SVG document, in millimetres so that it prints
// at its scale: the section line and the scales, the texts, and each station
// as <g class="station" data-line="N"> holding its <line class="dip"> and
// its texts, for a drawing program to select and a script to read.
std::string SectionSvg(const PaperLayout& layout, bool chinese);

}  // namespace quillomar
