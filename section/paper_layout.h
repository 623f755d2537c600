#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "section/section_drawing.h"
#include "section/sheet_layers.h"

namespace quillomar {

// A point on the paper (mm from the sheet's lower left corner, y upward).
struct PaperPoint {
  double x = 0.0;
  double y = 0.0;
};

struct PaperLine {
  PaperPoint from;
  PaperPoint to;
};

// An unbroken line through points on the paper, or with `closed` the
// outline of an area, filled.
struct PaperPath {
  std::vector<PaperPoint> points;
  bool closed = false;
};

struct PaperText {
  enum class Anchor { Start, Middle, End };  // where `at` lies on the baseline
  enum class Kind {
    Title,
    Note,
    EndName,
    EndAzimuth,
    ScaleLabel,
    StationName,
    Attitude,
    ApparentDip,
    CrossingName,
    UnitName
  };
  PaperPoint at;
  std::string text;     // UTF-8
  double height = 0.0;  // mm
  Anchor anchor = Anchor::Start;
  Kind kind = Kind::ScaleLabel;
};

// Marks that belong together on a layer: a station's tick and its labels,
// a crossing's mark or a unit's band and its name, or a scale's lines and
// figures.
struct PaperMarks {
  long station = 0;  // the line number of the station's row in the table; 0 for none
  PaperPoint at;     // the station's place on the sheet
  std::vector<PaperLine> lines;
  std::vector<PaperText> texts;

  // What only the map's marks have: the ground's and the bands' outlines,
  // and the crossing or unit they show. Held apart, so that a station's
  // marks, a million of them on a long table, need no room for them.
  struct MapPart {
    std::vector<PaperPath> paths;
    std::optional<DrawnCrossing> crossing;
  };
  std::shared_ptr<MapPart> map;

  MapPart& Map() {
    if (!map) map = std::make_shared<MapPart>();
    return *map;
  }
  const std::vector<PaperPath>& paths() const {
    static const std::vector<PaperPath> kNone;
    return map ? map->paths : kNone;
  }
  const DrawnCrossing* crossing() const { return map && map->crossing ? &*map->crossing : nullptr; }
};

// A section drawing laid out on a sheet at its scale.
struct PaperLayout {
  double width = 0.0;   // the sheet (mm)
  double height = 0.0;  // the sheet (mm)
  long scale = 1000;    // N of 1:N
  double exaggeration = 1.0;
  // Where the section's left end stands on the sheet, and the elevation
  // there (metres): the elevation axis's bottom, or 0 without elevations.
  PaperPoint origin;
  double baseElevation = 0.0;
  // The marks of each layer, at its place in kSheetLayers.
  std::array<std::vector<PaperMarks>, kSheetLayers.size()> layers;

  std::vector<PaperMarks>& operator[](SheetLayer layer) { return layers[IndexOf(layer)]; }
  const std::vector<PaperMarks>& operator[](SheetLayer layer) const {
    return layers[IndexOf(layer)];
  }
};

// The length of a station's tick on the sheet (mm); its midpoint is the
// station's place.
inline constexpr double kTickLength = 10.0;

// The largest sheet a drawing is laid out on (mm, either way): ten metres,
// far beyond any plotter's roll, and a bound on the marks a drawing holds.
inline constexpr double kLargestSheet = 10000.0;

// A drawing's sheet worked out before it is laid out, so that its size can
// be checked before any mark is made, and the stations that make it so.
struct SheetExtent {
  double width = 0.0;   // mm; infinite or not a number for an absurd drawing
  double height = 0.0;  // mm
  // Whether the sheet has an elevation axis: its stations or its ground
  // have elevations.
  bool elevations = false;
  // The lowest and the highest elevation drawn (metres), and the stations
  // that have them; none where the ground is lower or higher than any.
  double lowestElevation = 0.0;
  double highestElevation = 0.0;
  const DrawnStation* lowest = nullptr;
  const DrawnStation* highest = nullptr;
  // The elevation axis (metres): its round figures at the section line and
  // at the top, at or beyond the lowest and the highest station, and the
  // step between its figures, 1, 2 or 5 times a power of ten. All 0
  // without elevations.
  double bottom = 0.0;
  double top = 0.0;
  double step = 0.0;
};
SheetExtent ExtentOf(const SectionDrawing& drawing);

// Lays the drawing out: with a name, a title at the top and the name at
// each end; the section line at the base elevation with a
// distance scale under it (in kilometres past 10 km), with elevations an
// elevation scale at either end and sea level where it falls, each end's azimuth above it, a note
// at the top of the scale, the exaggeration, the projection and the band, and for each station its
// name and, with a dip, its tick, falling towards the right end for '\\', towards the left end for
// '/', level for
// '-', with its attitude and apparent dip beside it, where no other text or
// tick is; the ground as a line through its samples, broken at its gaps, a
// short mark where a mapped line crosses the section and a band in each
// unit's colour along its stretch, at the ground (at the section line where
// the ground is not known), each with its name where no other text is.
// The drawing's sheet must be within kLargestSheet either way.
PaperLayout LayOut(const SectionDrawing& drawing);

}  // namespace quillomar
