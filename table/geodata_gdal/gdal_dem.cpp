/*
 * Answers elevation and cell size at places of the table's system from a raster's first band. Open
 * fills the grid, the nodata value and the two transformations, and hands out the object only once
 * all have succeeded. Each query first carries its place into the raster's system through InDem,
 * then leaves the arithmetic to the functions on CellGrid. Cells are read from the dataset on each
 * elevation query, so the dataset must stay open as long as the object lives.
 */
#include "table/geodata_gdal/gdal_dem.h"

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
  // The band belongs to the dataset and is valid only while dataset_ is.
  dem->band_ = dem->dataset_->GetRasterBand(1);
  int hasNodata = 0;
  const double nodata = dem->band_->GetNoDataValue(&hasNodata);
  if (hasNodata) dem->nodata_ = nodata;

  const OGRSpatialReference* demCrs = dem->dataset_->GetSpatialRef();
  // Both directions are needed: into the DEM to find a place's cells, and back into the table to
  // measure a cell in metres.
  for (const bool intoFile : {true, false}) {
    auto transformation = FileTransformation(demCrs, tableCrs, intoFile, file.name);
    if (const auto* reason = std::get_if<std::string>(&transformation)) return *reason;
    (intoFile ? dem->intoDem_ : dem->intoTable_) =
        std::move(std::get<Transformation>(transformation));
  }
  return dem;
}

std::optional<MapPoint> GdalDem::InDem(MapPoint place) const {
  // Transform overwrites the coordinates it is given; `place` is a copy, so the caller's stays as
  // it was.
  if (intoDem_ && !intoDem_->Transform(1, &place.east, &place.north)) return std::nullopt;
  return place;
}

std::optional<double> GdalDem::ElevationAt(MapPoint place) {
  const auto inDem = InDem(place);
  if (!inDem) return std::nullopt;
  const auto cells = FourNearest(grid_, inDem->east, inDem->north);
  if (!cells) return std::nullopt;
  // RasterIO fills the values row by row, which is the order Bilinear expects. With 10 m cells and
  // the top-left corner at (0, 100), the place (12, 93) is at column 1.2 and row 0.7, so the block
  // starts at cell (0, 0) with across 0.7 and down 0.2. FourNearest has already made sure that the
  // two by two window lies inside the raster.
  std::array<double, 4> values;
  if (band_->RasterIO(GF_Read, cells->column, cells->row, 2, 2, values.data(), 2, 2, GDT_Float64, 0,
                      0) != CE_None) {
    return std::nullopt;
  }
  return ElevationBetween(*cells, values, nodata_);
}

double GdalDem::CellSizeOnGround(MapPoint place) {
  const auto inDem = InDem(place);
  // Without a callback the sides come from the grid's transform alone, the same everywhere, so the
  // point (0, 0) has no effect.
  if (!intoTable_ || !inDem) return CellSideOnGround(grid_, 0, 0, nullptr);
  return CellSideOnGround(grid_, inDem->east, inDem->north, [this](double& x, double& y) {
    return intoTable_->Transform(1, &x, &y) != 0;
  });
}

}  // namespace quillomar
