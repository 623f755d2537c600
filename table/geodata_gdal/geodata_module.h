#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "table/run/ground_source.h"

namespace quillomar {

// The GDAL floor is a module of its own, which the table program loads only
// when a ground or map option is given: GDAL's libraries take longer to load
// than a small table to run, and a build or package without the module
// keeps the program free of them. Its file, in the folder the build gives
// from the program's, and its one entry, which opens the source as
// OpenGdalSource does into `opened`.
#ifdef _WIN32
inline constexpr char kGeodataModuleFile[] = "quillomar-table-geodata.dll";
#else
inline constexpr char kGeodataModuleFile[] = "quillomar-table-geodata.so";
#endif
inline constexpr char kGeodataEntryName[] = "QuillomarOpenGdalSource";
using GeodataEntry = void(const std::optional<std::string>& crs,
                          std::variant<std::unique_ptr<GroundSource>, std::string>& opened);

}  // namespace quillomar
