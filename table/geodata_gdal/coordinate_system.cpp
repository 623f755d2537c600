/*
 * Turns the user's text into the table's coordinate system and builds the transformations between
 * it and each file's. Failures come back as text in the variant, built by GdalReason from GDAL's
 * last error, so that error is cleared before a call whose message may be reported. Both systems
 * are put in easting-first order before a transformation is made between them.
 */
#include "table/geodata_gdal/coordinate_system.h"

#include <cpl_error.h>

namespace quillomar {

std::string GdalPath(const std::filesystem::path& path) {
  const std::u8string utf8 = path.u8string();
  return std::string(utf8.begin(), utf8.end());
}

std::string GdalReason(const char* otherwise) {
  const char* message = CPLGetLastErrorMsg();
  return message && *message ? message : otherwise;
}

std::variant<std::unique_ptr<OGRSpatialReference>, std::string> ReadTableCrs(
    const std::string& text) {
  auto crs = std::make_unique<OGRSpatialReference>();
  CPLErrorReset();
  if (crs->SetFromUserInput(text.c_str()) != OGRERR_NONE) {
    return "--crs " + text + ": " + GdalReason("not a coordinate system GDAL reads");
  }
  if (!crs->IsProjected()) {
    return "--crs " + text + ": not a projected coordinate system in metres";
  }
  // Without this, x and y would follow the axis order of the system's own definition, which is
  // northing first for some systems.
  crs->SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
  return crs;
}

std::variant<Transformation, std::string> FileTransformation(const OGRSpatialReference* fileCrs,
                                                             const OGRSpatialReference* tableCrs,
                                                             bool intoFile,
                                                             const std::string& fileName) {
  // A file without a system is taken to be in the table's already, so its coordinates pass
  // unchanged.
  if (!fileCrs || fileCrs->IsEmpty()) return Transformation();
  if (!tableCrs) {
    if (fileCrs->IsGeographic()) {
      return fileName +
             ": in a geographic coordinate system; give the table's projected one with --crs";
    }
    return Transformation();
  }
  // The caller's system is const, so the axis order is set on a copy, and before the comparison so
  // that it is judged by the order the coordinates are used in.
  OGRSpatialReference file(*fileCrs);
  file.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
  if (file.IsSame(tableCrs)) return Transformation();
  CPLErrorReset();
  Transformation transformation(intoFile ? OGRCreateCoordinateTransformation(tableCrs, &file)
                                         : OGRCreateCoordinateTransformation(&file, tableCrs));
  if (!transformation) {
    return fileName + ": " + GdalReason("cannot be transformed into the table's coordinate system");
  }
  return transformation;
}

}  // namespace quillomar
