// The table panel module's entry for the ground: what the page's script
// decoded of a DEM and of the map's layers (table_geodata.js), given before
// a run in the table's system, and the DEM's points carried between the
// table's system and the DEM's by the script's transformation, when the two
// differ. The run reads them as the command line reads its files through
// GDAL.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "table/geodata_decoded/given_ground.h"

namespace {

// The files of the next run, filled by the calls below.
quillomar::DecodedGround pending;

enum File { kDem, kMapLines, kMapUnits };

// Carries the point at `xy` (two doubles) between the systems, in place;
// 0 where it cannot be.
EM_JS(int, TransformDemPoint, (int intoDem, double* xy), { return transformDemPoint(intoDem, xy); });

// The names in `text`, each ended by U+001F.
std::vector<std::string> Names(const char* text) {
  std::vector<std::string> names;
  for (std::string_view rest = text ? text : ""; !rest.empty();) {
    const std::size_t end = std::min(rest.find('\x1f'), rest.size());
    names.emplace_back(rest.substr(0, end));
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  return names;
}

// `counts[i]` vertices for each of `size` parts, from the pairs at `xy`.
std::vector<std::vector<quillomar::MapPoint>> Parts(const int* counts, int size, const double* xy) {
  std::vector<std::vector<quillomar::MapPoint>> parts(static_cast<std::size_t>(size));
  for (auto& part : parts) {
    for (int vertex = 0; vertex < *counts; ++vertex, xy += 2) part.push_back({xy[0], xy[1]});
    ++counts;
  }
  return parts;
}

}  // namespace

extern "C" {

// Starts the next run's files: `refused`, when not null, is why none can
// be read.
EMSCRIPTEN_KEEPALIVE void quillomar_ground_begin(const char* refused) {
  pending = {};
  if (refused) pending.refused = refused;
}

// The reason, naming the file, why file `file` (kDem, kMapLines or
// kMapUnits) cannot be used.
EMSCRIPTEN_KEEPALIVE void quillomar_ground_refuse(int file, const char* reason) {
  if (file == kDem) pending.dem = reason;
  if (file == kMapLines) pending.lines = reason;
  if (file == kMapUnits) pending.units = reason;
}

// The DEM: `columns` by `rows` cells, placed by the geotransform
// `transform` (six doubles), with a nodata value where `hasNodata`;
// `transformed` when its system is not the table's. Gives where the caller
// writes the cells' values, row by row from the top, before the next call:
// the DEM's own memory, so that a large one is not held twice.
EMSCRIPTEN_KEEPALIVE double* quillomar_ground_dem(int columns, int rows, const double* transform,
                                                  int hasNodata, double nodata, int transformed) {
  quillomar::DecodedDem dem;
  dem.grid.columns = columns;
  dem.grid.rows = rows;
  std::copy(transform, transform + 6, dem.grid.transform.begin());
  dem.values.resize(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows));
  if (hasNodata) dem.nodata = nodata;
  if (transformed) {
    dem.transformation = [](bool intoDem, double& x, double& y) {
      double xy[2] = {x, y};
      if (!TransformDemPoint(intoDem, xy)) return false;
      x = xy[0];
      y = xy[1];
      return true;
    };
  }
  pending.dem = std::move(dem);
  return std::get<quillomar::DecodedDem>(pending.dem).values.data();
}

// The map's lines: `size` parts, each named in `names` (each ended by
// U+001F) and of `counts[i]` vertices, their pairs at `xy`.
EMSCRIPTEN_KEEPALIVE void quillomar_ground_lines(const char* names, const int* counts, int size,
                                                 const double* xy) {
  std::vector<quillomar::MapLine> lines;
  auto parts = Parts(counts, size, xy);
  const auto partNames = Names(names);
  for (std::size_t i = 0; i < parts.size(); ++i) lines.push_back({partNames.at(i), std::move(parts[i])});
  pending.lines = std::move(lines);
}

// The map's units: `size` polygons, each named in `names` and of `rings[i]`
// rings, the rings of `counts[j]` vertices each, their pairs at `xy`.
EMSCRIPTEN_KEEPALIVE void quillomar_ground_units(const char* names, const int* rings, int size,
                                                 const int* counts, const double* xy) {
  std::vector<quillomar::MapUnit> units;
  const auto unitNames = Names(names);
  int allRings = 0;
  for (int i = 0; i < size; ++i) allRings += rings[i];
  auto ringParts = Parts(counts, allRings, xy);
  auto ring = ringParts.begin();
  for (int i = 0; i < size; ++i) {
    quillomar::MapUnit unit{unitNames.at(static_cast<std::size_t>(i)), {}};
    for (int r = 0; r < rings[i]; ++r) unit.rings.push_back(std::move(*ring++));
    units.push_back(std::move(unit));
  }
  pending.units = std::move(units);
}

// Gives the files to the next run.
EMSCRIPTEN_KEEPALIVE void quillomar_ground_give() { quillomar::GiveDecodedGround(std::move(pending)); }

}  // extern "C"
