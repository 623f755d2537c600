#pragma once

#include <cstddef>

namespace quillomar {

// What a column of a table holds. Each has its entry in the table of
// recognised names (header_names.cpp); a new quantity is a new value here and
// a new entry there.
// The first five give the computation's inputs (see QuantityOfInput); an
// attitude gives two of them, the dip direction and the dip, in one field;
// the last four place a station on a section line and name it in the
// drawing.
enum class Quantity {
  VertScale,  // the vertical exaggeration of the drawing (ratio)
  SectionAzimuth,
  DipDirection,
  Strike,
  TrueDip,
  Attitude,
  Easting,
  Northing,
  Elevation,
  Station
};
// How many there are, counted up to the last of them: a quantity added after
// Station takes its place here.
inline constexpr std::size_t kQuantities = static_cast<std::size_t>(Quantity::Station) + 1;
// The first of the quantities that only a section line reads.
inline constexpr Quantity kFirstSectionQuantity = Quantity::Easting;

}  // namespace quillomar
