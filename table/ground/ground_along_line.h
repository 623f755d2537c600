#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "table/ground/ground_profile.h"
#include "table/ground/map_crossings.h"

namespace quillomar {

// The ground and the geological map along a section line, in the table's
// system.
struct GroundAlongLine {
  std::unique_ptr<ElevationModel> dem;  // none without a DEM
  std::vector<GroundSample> profile;    // empty without a DEM
  std::vector<Crossing> crossings;      // the lines' crossings and the units' stretches
  // The stretch the DEM covers, from the first sample with an elevation to
  // the last (metres from the left end), when it covers only part of the line.
  std::optional<std::pair<double, double>> partCovered;
};

}  // namespace quillomar
