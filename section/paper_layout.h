#pragma once

#include <string>
#include <vector>

#include "section/section_drawing.h"

namespace quillomar {

// A point on the paper (mm from the sheet's lower left corner, y upward).
struct PaperPoint {
  double x = 0.0;
  double y = 0.0;
};

struct PaperLine {
  enum class Kind { Section, DistanceScale, ElevationScale };
  PaperPoint from;
  PaperPoint to;
  Kind kind = Kind::Section;
};

struct PaperText {
  enum class Anchor { Start, Middle, End };  // where `at` lies on the baseline
  enum class Kind { Title, EndAzimuth, ScaleLabel, StationName, ApparentDip };
  PaperPoint at;
  std::string text;     // UTF-8
  double height = 0.0;  // mm
  Anchor anchor = Anchor::Start;
  Kind kind = Kind::ScaleLabel;
};

// A station's tick at its apparent dip as drawn, and its texts.
struct PaperStation {
  long line = 0;  // the line number of its row in the table
  PaperLine tick;
  std::vector<PaperText> texts;
};

// A section drawing laid out on a sheet at its scale.
struct PaperLayout {
  double width = 0.0;   // the sheet (mm)
  double height = 0.0;  // the sheet (mm)
  long scale = 1000;    // N of 1:N
  double exaggeration = 1.0;
  // Where the section's left end stands on the sheet, and the elevation
  // there (metres): the lowest station's, or 0 without elevations.
  PaperPoint origin;
  double baseElevation = 0.0;
  std::vector<PaperLine> lines;
  std::vector<PaperText> texts;
  std::vector<PaperStation> stations;
};

// The length of a station's tick on the sheet (mm); its midpoint is the
// station's place.
inline constexpr double kTickLength = 10.0;

// Lays the drawing out: the section line at the base elevation with a
// distance scale under it, an elevation scale on the left when the stations
// have elevations, each end's azimuth above it, the scale and exaggeration at
// the top, and for each station its tick, falling towards the right end for
// '\\', towards the left end for '/', level for '-', with its name and
// apparent dip beside it.
PaperLayout LayOut(const SectionDrawing& drawing);

}  // namespace quillomar
