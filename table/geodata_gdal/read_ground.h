#pragma once

#include <ostream>
#include <string>
#include <variant>

#include "section/section_line.h"
#include "table/ground/ground_along_line.h"
#include "table/options/table_options.h"

namespace quillomar {

// Reads through GDAL the DEM and the map's layers and takes the ground and the map
// along `line`; when all can be used, notes of the DEM's step, when chosen
// here, and of the stretch it covers, when only part of the line, go to
// `errors`. The reason, naming the file or the
// option, when one cannot be used: a file that GDAL cannot open, that is
// not of its kind or has no features of it, or that does not reach the
// line; a coordinate system that cannot be used; an option without the
// one it goes with.
std::variant<GroundAlongLine, std::string> ReadGroundAlongLine(const GroundOptions& options,
                                                               const SectionLine& line,
                                                               std::ostream& errors);

}  // namespace quillomar
