#pragma once

namespace quillomar {

// A place on the map, in metres of a projected system (UTM, Gauss-Krüger).
struct MapPoint {
  double east = 0.0;
  double north = 0.0;
};

// The trace of a vertical section on the map, drawn with `left` on the left
// and seen from the right-hand side of the walk from `left` to `right`.
struct SectionLine {
  MapPoint left;
  MapPoint right;
};

// The section's length on the map (metres).
double SectionLength(const SectionLine& line);

// The azimuth of the right end seen from the left end (degrees, clockwise
// from grid north, 0 up to but not including 360), at full precision.
// Example: from (0, 0) to (1, 1) gives 45, from (0, 0) to (0, -1) gives 180.
double SectionAzimuth(const SectionLine& line);

}  // namespace quillomar
