#pragma once

#include <ostream>
#include <string>
#include <variant>

#include "section/section_line.h"
#include "table/ground/ground_along_line.h"
#include "table/options/table_options.h"

namespace quillomar {

// The GDAL floor is a module of its own, which the table program loads only
// when a ground or map option is given: GDAL's libraries take longer to load
// than a small table to run, and a build or package without the module
// keeps the program free of them. Its file, in the folder the build gives
// from the program's, and its one entry, which reads the files as
// ReadGroundAlongLine does into `read`.
#ifdef _WIN32
inline constexpr char kGeodataModuleFile[] = "quillomar-table-geodata.dll";
#else
inline constexpr char kGeodataModuleFile[] = "quillomar-table-geodata.so";
#endif
inline constexpr char kGeodataEntryName[] = "QuillomarReadGroundAlongLine";
using GeodataEntry = void(const GroundOptions& options, const SectionLine& line,
                          std::ostream& errors, std::variant<GroundAlongLine, std::string>& read);

}  // namespace quillomar
