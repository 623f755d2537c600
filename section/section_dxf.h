#pragma once

#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "section/paper_layout.h"

namespace quillomar {

// A code page for a DXF's texts: the name the header gives it
// ($DWGCODEPAGE), each character's bytes in it, none for a character it
// lacks, and the big font, AutoCAD's font of the code page's two-byte
// characters, that the text style names.
struct DxfCodePage {
  std::string name;
  std::function<std::optional<std::string>(char32_t)> bytesOf;
  std::string bigFont;
};

// Writes the laid-out drawing to `out` as a DXF document (AutoCAD 2000), as
// CAD users draw sections: one drawing unit is one metre of the ground, x
// along the section from its left end and y the elevation times the
// vertical exaggeration (0 without elevations), so that a station's tick
// has its midpoint at (distance, elevation x exaggeration) and the sheet
// comes out at its size when plotted at 1:N. Each of kSheetLayers is a DXF
// layer of its name, holding its marks: LINE entities and TEXT entities,
// and LWPOLYLINE entities for the ground and, closed and in the unit's
// colour, the units' bands, each over a solid HATCH in the same colour
// bounded by the same outline.
// The header's extents are the sheet's corners, and the *Active viewport
// shows the sheet whole, so that a CAD program opens on the drawing.
// Without a code page, or for a character it lacks, each character beyond
// ASCII is written as \U+XXXX, which AutoCAD reads in any code page.
void WriteSectionDxf(const PaperLayout& layout, const DxfCodePage* codePage, std::ostream& out);

}  // namespace quillomar
