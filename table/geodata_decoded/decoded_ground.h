#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "table/ground/cell_grid.h"
#include "table/ground/map_crossings.h"
#include "table/run/ground_source.h"

namespace quillomar {

// The ground's files as the page's script decoded them, in memory, before a
// run: the browser has no GDAL, and the decoders are the script's. The run
// reads them through the source they make as the command line reads its
// files through GDAL.

// Carries a point between the table's system and a DEM's (`intoDem`, or
// back); false where it cannot.
using DemTransformation = std::function<bool(bool intoDem, double& x, double& y)>;

// A DEM's band 1, whole.
struct DecodedDem {
  CellGrid grid;
  std::vector<double> values;  // row by row from the top, grid.columns to a row
  std::optional<double> nodata;
  DemTransformation transformation;  // none when the DEM is in the table's system
};

// A file decoded, or the reason, naming the file, why it could not be.
template <typename Data>
using Decoded = std::variant<Data, std::string>;

// Each file the options name, decoded: the map's lines named as
// --label-field says, its units by --unit-field, both in the table's
// system.
struct DecodedGround {
  // Why none can be read: --crs cannot be used, or the decoders could not be
  // loaded.
  std::optional<std::string> refused;
  Decoded<DecodedDem> dem;
  Decoded<std::vector<MapLine>> lines;
  Decoded<std::vector<MapUnit>> units;
};

// The source over what was decoded; its refusal when it is refused.
std::variant<std::unique_ptr<GroundSource>, std::string> OpenDecodedSource(DecodedGround ground);

}  // namespace quillomar
