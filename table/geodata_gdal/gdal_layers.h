#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <ogr_spatialref.h>

#include "table/ground/map_crossings.h"
#include "table/options/table_options.h"

namespace quillomar {

// The line features of every layer of a vector file, in the table's
// system, each part named by the field `label` or else by its feature's id;
// the reason, naming the file, when it cannot be read.
std::variant<std::vector<MapLine>, std::string> ReadMapLines(
    const NamedFile& file, const std::optional<std::string>& label,
    const OGRSpatialReference* tableCrs);

// The polygon features of every layer of a vector file, in the table's
// system, each polygon named by the field `unit`; the reason, naming the
// file, when it cannot be read.
std::variant<std::vector<MapUnit>, std::string> ReadMapUnits(const NamedFile& file,
                                                             const std::string& unit,
                                                             const OGRSpatialReference* tableCrs);

}  // namespace quillomar
