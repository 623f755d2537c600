#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <variant>

#include "section/section_line.h"
#include "table/ground/ground_along_line.h"
#include "table/options/table_options.h"
#include "table/run/ground_source.h"

namespace quillomar {

// The first of the ground's options given without the one it goes with, as
// "--profile needs --dem".
std::optional<std::string> UnpartneredOption(const GroundOptions& options);

// Reads from `source` the DEM and the map's layers and takes the ground and
// the map along `line`; when all can be used, notes of the DEM's step, when
// chosen here, and of the stretch it covers, when only part of the line, go
// to `errors`. The reason, naming the file, when one cannot be used: one the
// source cannot read, that has no features of its kind, or that does not
// reach the line.
std::variant<GroundAlongLine, std::string> ReadGroundAlongLine(const GroundOptions& options,
                                                               const SectionLine& line,
                                                               GroundSource& source,
                                                               std::ostream& errors);

}  // namespace quillomar
