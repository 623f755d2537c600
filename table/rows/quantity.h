#pragma once

#include <cstddef>

namespace quillomar {

// What a column of a table holds. Each has its entry in the table of
// recognised names (header_names.cpp); a new quantity is a new value here and
// a new entry there.
// The last four place a station on a section line and name it in the drawing.
enum class Quantity {
  Exaggeration,
  SectionAzimuth,
  DipDirection,
  Strike,
  Dip,
  Easting,
  Northing,
  Elevation,
  Station
};
inline constexpr std::size_t kQuantities = 9;
// The first of the quantities that only a section line reads.
inline constexpr Quantity kFirstSectionQuantity = Quantity::Easting;

}  // namespace quillomar
