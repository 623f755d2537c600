#pragma once

#include <optional>

#include "section/section_line.h"

namespace quillomar {

// How a station is carried onto the section line.
enum class Projection {
  Perpendicular,  // to the nearest point of the line
  Strike,         // along the bed's strike, as a contact is carried onto a section
};

// Where a station falls on a section.
struct StationPlace {
  // Metres along the section from its left end, negative before it; none when
  // the strike runs within 1 degree of the section's direction and so cannot
  // meet it.
  std::optional<double> distance;
  // The station's perpendicular distance from the line (metres), positive on
  // the side the section is seen from (right of the walk from the left end to
  // the right end: south of a section whose right end points east).
  double offset = 0.0;
};

// The largest angle between a strike and the section's direction (degrees)
// at which the strike is taken not to meet the line.
inline constexpr double kStrikeAlongSection = 1.0;

// A section line's direction, worked out once for all the stations placed
// on it.
class SectionFrame {
 public:
  // `line` must have two distinct ends.
  explicit SectionFrame(const SectionLine& line);

  // Places `station` on the line. `strike` (degrees, clockwise from grid
  // north; either of its two opposite directions) is used by the strike
  // projection only.
  StationPlace Place(MapPoint station, Projection projection, double strike) const;

 private:
  MapPoint left_;
  // The section's direction as a unit vector (east, north).
  double alongEast_;
  double alongNorth_;
};

// Whether a placed station is drawn on its section.
enum class Placement {
  Drawn,
  NoDistance,   // its strike cannot meet the line
  OutsideBand,  // farther from the line than the band allows
  BeyondEnds,   // its place lies before the left or past the right end
};

// Judges a station's place on a section `length` metres long; `band` is the
// largest offset drawn (metres either side), none for no limit. A station
// exactly at an end or at the band's edge is drawn.
Placement JudgePlacement(const StationPlace& place, double length, std::optional<double> band);

}  // namespace quillomar
