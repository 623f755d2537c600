#pragma once

#include <string>

#include "section/paper_layout.h"

namespace quillomar {

// The laid-out drawing as an SVG document, in millimetres so that it prints
// at its scale. Each of kSheetLayers is a group, a layer for Inkscape, whose
// lines have the layer's class; each station is <g class="station"
// data-line="N"> holding its <line class="dip"> and its texts, for a
// drawing program to select and a script to read.
std::string SectionSvg(const PaperLayout& layout, bool chinese);

}  // namespace quillomar
