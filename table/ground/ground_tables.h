#pragma once

#include <optional>
#include <string>
#include <vector>

#include "table/csv/csv_reader.h"
#include "table/ground/ground_profile.h"
#include "table/ground/map_crossings.h"

namespace quillomar {

// How the ground's tables are written: as the output table is.
struct TableDialect {
  char separator = ',';
  LineEnding lineEnding = LineEnding::Lf;
  bool commaMark = false;  // "," as the decimal mark
};

// Metres with two decimals in the dialect's mark; empty for none.
std::string MetresText(std::optional<double> metres, const TableDialect& dialect);

// The profile: a row of distance, easting, northing and elevation per
// sample, the elevation empty in a gap.
std::string ProfileTable(const std::vector<GroundSample>& samples, const TableDialect& dialect);

// The crossings: a row of kind, name, from, to, and the easting, northing
// and the ground's elevation at `from` (empty without `ground` or in a gap).
std::string CrossingsTable(const SectionLine& line, const std::vector<Crossing>& crossings,
                           ElevationModel* ground, const TableDialect& dialect);

}  // namespace quillomar
