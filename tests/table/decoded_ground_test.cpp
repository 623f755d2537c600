#include <gtest/gtest.h>

#include <sstream>

#include "table/geodata_decoded/decoded_ground.h"
#include "table/run/read_ground.h"

namespace quillomar {
namespace {

// A plane, 50 m + 0.1 of the easting + 0.2 of the northing of the table's
// system, over 5 × 3 cells of 100 units in a system of half metres, 1000
// east and 2000 north of the table's origin, as the page's script would
// decode it; cell (3, 1) nodata.
DecodedDem ShiftedPlane() {
  DecodedDem dem;
  dem.grid = {{1000.0, 100.0, 0.0, 2300.0, 0.0, -100.0}, 5, 3};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 5; ++column) {
      const double east = 50.0 * (column + 0.5), north = 150.0 - 50.0 * (row + 0.5);
      dem.values.push_back(column == 3 && row == 1 ? -32768.0 : 50.0 + 0.1 * east + 0.2 * north);
    }
  }
  dem.nodata = -32768.0;
  dem.transformation = [](bool intoDem, double& x, double& y) {
    x = intoDem ? 2.0 * x + 1000.0 : (x - 1000.0) / 2.0;
    y = intoDem ? 2.0 * y + 2000.0 : (y - 2000.0) / 2.0;
    return true;
  };
  return dem;
}

const SectionLine kLine{{25.0, 75.0}, {225.0, 75.0}};

GroundOptions DemAndLines() {
  GroundOptions options;
  options.dem = NamedFile{"dem.tif", "dem.tif"};
  options.mapLines = NamedFile{"faults.geojson", "faults.geojson"};
  return options;
}

// The ground read from the decoded files, or the reason, and the notes.
std::variant<GroundAlongLine, std::string> Read(const GroundOptions& options, DecodedGround ground,
                                                std::string& notes) {
  auto source = OpenDecodedSource(std::move(ground));
  if (auto* reason = std::get_if<std::string>(&source)) return *reason;
  std::ostringstream errors;
  auto read = ReadGroundAlongLine(options, kLine, *std::get<std::unique_ptr<GroundSource>>(source), errors);
  notes = errors.str();
  return read;
}

TEST(DecodedGround, SamplesTheDemThroughItsTransformationWithItsGaps) {
  DecodedGround ground;
  ground.dem = ShiftedPlane();
  ground.lines = std::vector<MapLine>{{"F1", {{100.0, 0.0}, {100.0, 150.0}}}};
  std::string notes;
  auto read = Read(DemAndLines(), std::move(ground), notes);
  ASSERT_TRUE(std::holds_alternative<GroundAlongLine>(read)) << std::get<std::string>(read);
  const GroundAlongLine& along = std::get<GroundAlongLine>(read);
  // The step is the cell's side carried back into the table's system, 50 m;
  // the samples from x = 125 on take in the nodata cell.
  ASSERT_EQ(along.profile.size(), 5u);
  EXPECT_DOUBLE_EQ(*along.profile[0].elevation, 67.5);
  EXPECT_DOUBLE_EQ(*along.profile[1].elevation, 72.5);
  for (std::size_t i = 2; i < 5; ++i) EXPECT_FALSE(along.profile[i].elevation) << i;
  EXPECT_NE(notes.find("dem.tif: sampled every 50.00 m"), std::string::npos) << notes;
  EXPECT_NE(notes.find("known from 0.00 to 50.00 m"), std::string::npos) << notes;
  ASSERT_EQ(along.crossings.size(), 1u);
  EXPECT_EQ(along.crossings[0].name, "F1");
  EXPECT_DOUBLE_EQ(along.crossings[0].from, 75.0);
  EXPECT_DOUBLE_EQ(*along.dem->ElevationAt({60.0, 105.0}), 50.0 + 6.0 + 21.0);
}

TEST(DecodedGround, GivesTheDecodersReasonsAndTheRunsOwn) {
  struct Case {
    const char* what;
    DecodedGround ground;
    std::string reason;
  };
  const std::string crsReason = "--crs EPSG:4326: not a projected coordinate system in metres";
  DecodedGround refused;
  refused.refused = crsReason;
  DecodedGround badDem;
  badDem.dem = std::string("dem.tif: not a GeoTIFF the page reads");
  DecodedGround noLines;
  noLines.dem = ShiftedPlane();
  DecodedGround farLines = noLines;
  farLines.lines = std::vector<MapLine>{{"F9", {{5000.0, 0.0}, {5000.0, 150.0}}}};
  for (const Case& c : {Case{"--crs refused", refused, crsReason},
                        Case{"a DEM not read", badDem, "dem.tif: not a GeoTIFF the page reads"},
                        Case{"no line features", noLines, "faults.geojson: has no line features"},
                        Case{"lines off the line", farLines, "faults.geojson: does not reach the section line"}}) {
    std::string notes;
    const auto read = Read(DemAndLines(), c.ground, notes);
    ASSERT_TRUE(std::holds_alternative<std::string>(read)) << c.what;
    EXPECT_EQ(std::get<std::string>(read), c.reason) << c.what;
  }
}

}  // namespace
}  // namespace quillomar
