#pragma once

#include <string>

#include "section/paper_layout.h"

namespace quillomar {

// The laid-out drawing as a DXF document (AutoCAD 2000), as CAD users draw
// sections: one drawing unit is one metre of the ground, x along the section
// from its left end and y the elevation times the vertical exaggeration
// (0 without elevations), so that a station's tick has its midpoint at
// (distance, elevation x exaggeration) and the sheet comes out at its size
// when plotted at 1:N. Each of kSheetLayers is a DXF layer of its name,
// holding its marks: LINE entities and TEXT entities. The header's extents
// are the sheet's corners, and the *Active viewport shows the sheet whole,
// so that a CAD program opens on the drawing.
std::string SectionDxf(const PaperLayout& layout);

}  // namespace quillomar
