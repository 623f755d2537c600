#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>

#include <gdal_priv.h>

#include "table/geodata_gdal/coordinate_system.h"
#include "table/ground/cell_grid.h"
#include "table/ground/ground_profile.h"
#include "table/options/table_options.h"

namespace quillomar {

// A DEM's band 1 read through GDAL, a few cells at a time, at places of the
// table's system.
class GdalDem final : public ElevationModel {
 public:
  // Opens the DEM; the reason, naming the file, when it cannot be used.
  static std::variant<std::unique_ptr<GdalDem>, std::string> Open(
      const NamedFile& file, const OGRSpatialReference* tableCrs);

  std::optional<double> ElevationAt(MapPoint place) override;
  double CellSizeOnGround(MapPoint place) override;

 private:
  GdalDem() = default;

  // `place`, of the table's system, in the DEM's; none where PROJ cannot.
  std::optional<MapPoint> InDem(MapPoint place) const;

  GDALDatasetUniquePtr dataset_;
  GDALRasterBand* band_ = nullptr;
  CellGrid grid_;
  std::optional<double> nodata_;
  Transformation intoDem_;  // none when the DEM is in the table's system
  Transformation intoTable_;
};

}  // namespace quillomar
