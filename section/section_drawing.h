#pragma once

#include <optional>
#include <string>
#include <vector>

#include "section/section_line.h"
#include "section/station_place.h"

namespace quillomar {

// A station's bed as the drawing shows it.
struct DrawnDip {
  double apparentDip = 0.0;     // drawn apparent dip (degrees), unrounded
  std::string apparentDipText;  // as the table writes it, e.g. "26.57"
  char symbol = '-';            // '\\', '/' or '-', as the window shows it
  // The attitude as field books write it, dip direction ∠ dip, e.g.
  // "120∠35"; empty when not known.
  std::string attitudeText;
};

// A station placed on the section: a point of the ground, and with a dip,
// an attitude to draw.
struct DrawnStation {
  long line = 0;                    // the line number of its row in the table
  std::string name;                 // the station's name, or its line number
  double distance = 0.0;            // metres from the section's left end
  std::optional<double> elevation;  // metres, when the table has them
  std::optional<DrawnDip> dip;      // none when its row gives no dip
};

// A sample of the ground along the section.
struct DrawnGround {
  double distance = 0.0;            // metres from the left end
  std::optional<double> elevation;  // metres; none in a gap, which breaks the profile
};

// Where the section meets the geological map: a mapped line (a fault, a
// contact) crossing it at `from` = `to`, or a unit's stretch from `from` to
// `to` (metres from the left end).
struct DrawnCrossing {
  bool unit = false;
  std::string name;
  double from = 0.0;
  double to = 0.0;
};

// Everything a section drawing is made of.
struct SectionDrawing {
  SectionLine line;
  long scale = 1000;          // N of the scale 1:N
  double exaggeration = 1.0;  // vertical exaggeration (ratio), one for the drawing
  // How the stations were carried onto the line, and from how far off it
  // (metres either side); no band for any distance.
  Projection projection = Projection::Perpendicular;
  std::optional<double> band;
  // The section's name, e.g. "A": its ends are A and A′.
  std::optional<std::string> name;
  bool chinese = false;  // the texts in Chinese
  char decimalMark = '.';
  // Every station has an elevation, or none has.
  std::vector<DrawnStation> stations;
  // The ground from a DEM, in order of distance; empty without one.
  std::vector<DrawnGround> ground;
  std::vector<DrawnCrossing> crossings;
};

}  // namespace quillomar
