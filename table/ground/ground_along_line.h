#pragma once

#include <memory>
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
};

}  // namespace quillomar
