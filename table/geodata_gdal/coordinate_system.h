#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <variant>

#include <ogr_spatialref.h>

namespace quillomar {

// A transformation between two coordinate systems; none where both are one.
using Transformation = std::unique_ptr<OGRCoordinateTransformation>;

// The table's coordinate system as --crs gives it, x easting and y
// northing; the reason when GDAL cannot read it or it is geographic.
std::variant<std::unique_ptr<OGRSpatialReference>, std::string> ReadTableCrs(
    const std::string& text);

// The transformation from a file's system into the table's (`intoFile`:
// the other way), none when they are one or when the table's is not given
// and the file's is projected or unknown. The reason, naming the file, when
// the file's is geographic and the table's not given, or PROJ cannot
// transform.
std::variant<Transformation, std::string> FileTransformation(const OGRSpatialReference* fileCrs,
                                                             const OGRSpatialReference* tableCrs,
                                                             bool intoFile,
                                                             const std::string& fileName);

// A file's path as GDAL opens it: in UTF-8, on Windows too, whatever the
// system's code page.
std::string GdalPath(const std::filesystem::path& path);

// GDAL's last error message, or `otherwise` when it has none.
std::string GdalReason(const char* otherwise);

}  // namespace quillomar
