#pragma once

#include <string>
#include <vector>

#include "section/section_line.h"

namespace quillomar {

// A line of the geological map (a fault, a contact), one unbroken part of a
// feature, in the table's projected system.
struct MapLine {
  std::string name;
  std::vector<MapPoint> vertices;
};

// A polygon of one geological unit: its outer ring and its holes, each ring
// a closed list of vertices, in the table's projected system.
struct MapUnit {
  std::string name;
  std::vector<std::vector<MapPoint>> rings;
};

// Where the map meets the section line between its ends: a line's crossing
// (`from` = `to`) or the stretch of a unit (`from` < `to`), in metres from
// the left end.
struct Crossing {
  enum class Kind { Line, Unit };
  Kind kind = Kind::Line;
  std::string name;
  double from = 0.0;
  double to = 0.0;
};

// Every crossing of the lines and every stretch of the units along the
// section line, ordered by `from` (a line before a unit at the same place).
std::vector<Crossing> CrossingsOf(const SectionLine& line, const std::vector<MapLine>& lines,
                                  const std::vector<MapUnit>& units);

// A rectangle of the map, west to east and south to north (metres).
struct MapBox {
  MapPoint lowest;
  MapPoint highest;
};

// Whether the section line between its ends passes through the box or
// touches it.
bool Meets(const SectionLine& line, const MapBox& box);

}  // namespace quillomar
