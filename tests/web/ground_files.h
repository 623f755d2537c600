#pragma once

#include <filesystem>

namespace quillomar {

// The ground's files for the page's tests, written into `folder` with GDAL's
// tools: dem.tif, a plane in UTM zone 50N rising 1 m in 50 m eastwards and
// 1 m in 25 m northwards, in cells of 50 m, whose columns 40 and 41 are
// nodata, as a tiled DEFLATE GeoTIFF of Float32, and dem_gk.tif, the same
// warped into CGCS2000's Gauss-Kruger zone of 117°E; faults.geojson, two
// faults across the section line of kGroundOptions, in WGS 84 as GeoJSON has
// it by default; units.geojson, two units in the table's system, one with a
// hole.
// Throws std::runtime_error when the tools fail.
void WriteGroundFiles(const std::filesystem::path& folder);

// The command line's options for them but the DEM, run in `folder`.
inline constexpr char kGroundOptions[] =
    "--section-line 500000,3000500,502500,3000500 --crs EPSG:32650"
    " --map-lines faults.geojson --label-field name --map-units units.geojson --unit-field unit";

}  // namespace quillomar
