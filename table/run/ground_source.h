#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "table/ground/ground_profile.h"
#include "table/ground/map_crossings.h"
#include "table/options/table_options.h"

namespace quillomar {

// Where the files that the ground's options name are read, each into the
// table's coordinate system: through GDAL on the command line, from what the
// page's script decoded in the browser. Each gives the reason, naming the
// file, when it cannot be used.
class GroundSource {
 public:
  virtual ~GroundSource() = default;
  virtual std::variant<std::unique_ptr<ElevationModel>, std::string> OpenDem(
      const NamedFile& file) = 0;
  // The line features, each part named by the field `label` or else by its
  // feature's id.
  virtual std::variant<std::vector<MapLine>, std::string> ReadMapLines(
      const NamedFile& file, const std::optional<std::string>& label) = 0;
  // The polygon features, each polygon named by the field `unit`.
  virtual std::variant<std::vector<MapUnit>, std::string> ReadMapUnits(const NamedFile& file,
                                                                       const std::string& unit) = 0;
};

// This build's source, in the table's coordinate system `crs` (each file's
// own without it); the reason when `crs` cannot be used or the files cannot
// be read here at all.
std::variant<std::unique_ptr<GroundSource>, std::string> OpenGroundSource(
    const std::optional<std::string>& crs);

}  // namespace quillomar
