/*
 * Writes a sloping height grid as text and two GeoJSON files by hand, then has GDAL's command-line
 * tools derive the rest. The text grid becomes a tiled GeoTIFF, which is then warped, and the
 * faults are reprojected, so each input must be complete on disk before its command runs.
 */
#include "tests/web/ground_files.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>

namespace quillomar {

void WriteGroundFiles(const std::filesystem::path& folder) {
  std::ofstream grid(folder / "plane.asc");
  grid << "ncols 64\nnrows 14\nxllcorner 499900\nyllcorner 3000150\ncellsize 50\nNODATA_value -9999\n";
  for (int row = 0; row < 14; ++row) {
    // Row 0 is the northernmost, as the grid format lists rows from the top. Row 13, column 0 has
    // its centre half a cell east and north of the corner: 100 + 0.5 + 2 * 0.5 = 101.5.
    for (int column = 0; column < 64; ++column) {
      // The cell's centre, column + 0.5 cells east and 13.5 - row north.
      grid << (column == 40 || column == 41 ? -9999.0 : 100.0 + (column + 0.5) + 2 * (13.5 - row)) << ' ';
    }
    grid << '\n';
  }
  // The stream stays in scope while the tools run, so it is closed here to flush the last rows.
  grid.close();
  const auto crs = [](int code) {
    return R"("crs":{"type":"name","properties":{"name":"urn:ogc:def:crs:EPSG::)" + std::to_string(code) + R"("}},)";
  };
  std::ofstream(folder / "faults_utm.geojson")
      << R"({"type":"FeatureCollection",)" << crs(32650) << R"("features":[)"
      << R"({"type":"Feature","properties":{"name":"F1"},"geometry":{"type":"LineString",)"
      << R"("coordinates":[[501000,3000200],[501100,3000800]]}},)"
      << R"({"type":"Feature","properties":{"name":"F2"},"geometry":{"type":"MultiLineString",)"
      << R"("coordinates":[[[501700,3000300],[501800,3000700]],[[502300,3000250],[502350,3000450]]]}}]})";
  std::ofstream(folder / "units.geojson")
      << R"({"type":"FeatureCollection",)" << crs(32650) << R"("features":[)"
      << R"({"type":"Feature","properties":{"unit":"Q"},"geometry":{"type":"Polygon","coordinates":)"
      << R"([[[499900,3000300],[501400,3000300],[501400,3000700],[499900,3000700],[499900,3000300]]]}},)"
      << R"({"type":"Feature","properties":{"unit":"J"},"geometry":{"type":"Polygon","coordinates":)"
      << R"([[[501400,3000300],[503000,3000300],[503000,3000700],[501400,3000700],[501400,3000300]],)"
      << R"([[502000,3000400],[502200,3000400],[502200,3000600],[502000,3000600],[502000,3000400]]]}}]})";
  // Each std::system call starts its own shell, so every command changes folder for itself.
  const std::string in = "cd '" + folder.string() + "' && ";
  for (const std::string& command :
       {in + "gdal_translate -q -ot Float32 -a_srs EPSG:32650 -co COMPRESS=DEFLATE -co TILED=YES"
             " -co BLOCKXSIZE=16 -co BLOCKYSIZE=16 plane.asc dem.tif",
        in + "gdalwarp -q -t_srs EPSG:4548 -r bilinear dem.tif dem_gk.tif",
        in + "ogr2ogr -f GeoJSON -t_srs EPSG:4326 faults.geojson faults_utm.geojson"}) {
    // A failure ends the list, since the warp reads the dem.tif made before it.
    if (std::system(command.c_str()) != 0) throw std::runtime_error("GDAL's tools failed: " + command);
  }
}

}  // namespace quillomar
