/*
 * Sets up GDAL and serves the ground's files through one object that holds the table's coordinate
 * system. OpenGdalSource registers the drivers, sets PROJ's search path on Windows and silences
 * GDAL's printing before it reads the system, since reading it may already need PROJ's database
 * and may fail. The quiet handler only stops the printing; the last error stays available for the
 * reasons returned.
 */
#include "table/geodata_gdal/gdal_source.h"

#include <cpl_error.h>
#include <gdal.h>

#include "table/geodata_gdal/coordinate_system.h"
#include "table/geodata_gdal/gdal_dem.h"
#include "table/geodata_gdal/gdal_layers.h"
#include "table/geodata_gdal/proj_data.h"

namespace quillomar {
namespace {

// Owns the table's system and lends it as a plain pointer to each reader, null when none was
// given; FileTransformation takes null as a case of its own.
class GdalSource final : public GroundSource {
 public:
  explicit GdalSource(std::unique_ptr<OGRSpatialReference> tableCrs)
      : tableCrs_(std::move(tableCrs)) {}

  std::variant<std::unique_ptr<ElevationModel>, std::string> OpenDem(
      const NamedFile& file) override {
    auto opened = GdalDem::Open(file, tableCrs_.get());
    if (auto* reason = std::get_if<std::string>(&opened)) return std::move(*reason);
    // The variant holds a pointer to GdalDem, so it is taken out and converted to the base type
    // the interface returns.
    return std::unique_ptr<ElevationModel>(std::move(std::get<std::unique_ptr<GdalDem>>(opened)));
  }

  std::variant<std::vector<MapLine>, std::string> ReadMapLines(
      const NamedFile& file, const std::optional<std::string>& label) override {
    // The qualified name is needed because the member of the same name hides the free function.
    return quillomar::ReadMapLines(file, label, tableCrs_.get());
  }

  std::variant<std::vector<MapUnit>, std::string> ReadMapUnits(const NamedFile& file,
                                                               const std::string& unit) override {
    return quillomar::ReadMapUnits(file, unit, tableCrs_.get());
  }

 private:
  std::unique_ptr<OGRSpatialReference> tableCrs_;  // none: each file's own
};

}  // namespace

std::variant<std::unique_ptr<GroundSource>, std::string> OpenGdalSource(
    const std::optional<std::string>& crs) {
  GDALAllRegister();
#ifdef _WIN32
  UseProjDataBesideModule();
#endif
  // GDAL's reasons are told once, in the program's own message.
  CPLSetErrorHandler(CPLQuietErrorHandler);
  std::unique_ptr<OGRSpatialReference> tableCrs;
  if (crs) {
    auto read = ReadTableCrs(*crs);
    // A system that cannot be used ends here, before any file is opened.
    if (auto* reason = std::get_if<std::string>(&read)) return std::move(*reason);
    tableCrs = std::move(std::get<std::unique_ptr<OGRSpatialReference>>(read));
  }
  return std::make_unique<GdalSource>(std::move(tableCrs));
}

}  // namespace quillomar
