#pragma once

#include <ostream>
#include <string>

#include "section/paper_layout.h"

namespace quillomar {

// The laid-out drawing as an SVG document, in millimetres so that it prints
// at its scale. Each of kSheetLayers is a group, a layer for Inkscape, whose
// lines have the layer's class; each station is <g class="station"
// data-line="N"> holding its <line class="dip"> and its texts, for a
// drawing program to select and a script to read. The ground is a
// <polyline class="ground"> for each unbroken run; each crossing a
// <g class="crossing" data-distance="D" data-name="NAME"> and each unit's
// stretch a <g class="unit" data-from="D1" data-to="D2" data-name="NAME">,
// in metres along the section, holding its mark or its band and its name.
//
// SvgForm::Shown writes the same drawing for a screen to show, without the
// stations' groups: the same picture in fewer elements, which a browser lays
// out in a half to two thirds of the time when a drawing has a hundred
// thousand stations.
enum class SvgForm { Whole, Shown };
void WriteSectionSvg(const PaperLayout& layout, bool chinese, std::ostream& out,
                     SvgForm form = SvgForm::Whole);

// The same drawing as one text.
std::string SectionSvg(const PaperLayout& layout, bool chinese);

}  // namespace quillomar
