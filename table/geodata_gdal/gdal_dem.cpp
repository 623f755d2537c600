#include "table/geodata_gdal/gdal_dem.h"

#include <algorithm>
#include <cmath>

namespace quillomar {

std::variant<std::unique_ptr<GdalDem>, std::string> GdalDem::Open(
    const NamedFile& file, const OGRSpatialReference* tableCrs) {
  std::unique_ptr<GdalDem> dem(new GdalDem);
  CPLErrorReset();
  dem->dataset_.reset(
      GDALDataset::Open(GdalPath(file.path).c_str(), GDAL_OF_RASTER | GDAL_OF_VERBOSE_ERROR));
  if (!dem->dataset_) return file.name + ": " + GdalReason("not a raster GDAL reads");
  if (dem->dataset_->GetRasterCount() < 1) return file.name + ": has no raster band";
  if (dem->dataset_->GetGeoTransform(dem->grid_.transform.data()) != CE_None) {
    return file.name + ": has no place on the map (no geotransform)";
  }
  dem->grid_.columns = dem->dataset_->GetRasterXSize();
  dem->grid_.rows = dem->dataset_->GetRasterYSize();
  dem->band_ = dem->dataset_->GetRasterBand(1);
  int hasNodata = 0;
  const double nodata = dem->band_->GetNoDataValue(&hasNodata);
  if (hasNodata) dem->nodata_ = nodata;

  const OGRSpatialReference* demCrs = dem->dataset_->GetSpatialRef();
  for (const bool intoFile : {true, false}) {
    auto transformation = FileTransformation(demCrs, tableCrs, intoFile, file.name);
    if (const auto* reason = std::get_if<std::string>(&transformation)) return *reason;
    (intoFile ? dem->intoDem_ : dem->intoTable_) =
        std::move(std::get<Transformation>(transformation));
  }
  return dem;
}

std::optional<MapPoint> GdalDem::InDem(MapPoint place) const {
  if (intoDem_ && !intoDem_->Transform(1, &place.east, &place.north)) return std::nullopt;
  return place;
}

std::optional<double> GdalDem::ElevationAt(MapPoint place) {
  const auto inDem = InDem(place);
  if (!inDem) return std::nullopt;
  const auto cells = FourNearest(grid_, inDem->east, inDem->north);
  if (!cells) return std::nullopt;
  std::array<double, 4> values;
  if (band_->RasterIO(GF_Read, cells->column, cells->row, 2, 2, values.data(), 2, 2, GDT_Float64, 0,
                      0) != CE_None) {
    return std::nullopt;
  }
  for (const double value : values) {
    if (std::isnan(value) || (nodata_ && value == *nodata_)) return std::nullopt;
  }
  // Cells near a double's limits can interpolate beyond it: no ground there.
  const double elevation = Bilinear(*cells, values);
  if (!std::isfinite(elevation)) return std::nullopt;
  return elevation;
}

double GdalDem::CellSizeOnGround(MapPoint place) {
  const auto& t = grid_.transform;
  const auto inDem = InDem(place);
  if (!intoTable_ || !inDem) {
    return std::min(std::hypot(t[1], t[4]), std::hypot(t[2], t[5]));
  }
  // One cell's step along each of the grid's axes, carried back into the
  // table's system, where it is measured in metres.
  double shortest = HUGE_VAL;
  for (const auto& [dx, dy] : {std::pair{t[1], t[4]}, std::pair{t[2], t[5]}}) {
    double east[2] = {inDem->east, inDem->east + dx};
    double north[2] = {inDem->north, inDem->north + dy};
    if (!intoTable_->Transform(2, east, north)) continue;
    shortest = std::min(shortest, std::hypot(east[1] - east[0], north[1] - north[0]));
  }
  return shortest;
}

}  // namespace quillomar
