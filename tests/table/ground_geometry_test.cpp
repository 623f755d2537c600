#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "table/ground/cell_grid.h"
#include "table/ground/ground_profile.h"
#include "table/ground/ground_tables.h"
#include "table/ground/map_crossings.h"

namespace quillomar {
namespace {

// A plane over a grid turned 30° and stretched: bilinear interpolation is
// exact on a plane, whatever the grid's affine map.
double Plane(double x, double y) { return 120.0 + 0.3 * x - 0.7 * y; }

TEST(CellGrid, InterpolatesAPlaneExactlyOnATurnedGrid) {
  const double c = std::cos(0.5235987755982988), s = std::sin(0.5235987755982988);
  const CellGrid grid{{1000.0, 20.0 * c, 10.0 * s, 5000.0, 20.0 * s, -10.0 * c}, 6, 5};
  const auto& t = grid.transform;
  const auto centre = [&](int column, int row) {
    const double x = t[0] + (column + 0.5) * t[1] + (row + 0.5) * t[2];
    const double y = t[3] + (column + 0.5) * t[4] + (row + 0.5) * t[5];
    return Plane(x, y);
  };
  // Places given in cells, so that the expected four are known.
  for (const auto& [column, row] :
       {std::pair{0.51, 0.52}, std::pair{2.3, 1.9}, std::pair{5.49, 4.49}, std::pair{3.5, 4.2}}) {
    const double x = t[0] + column * t[1] + row * t[2];
    const double y = t[3] + column * t[4] + row * t[5];
    const auto cells = FourNearest(grid, x, y);
    ASSERT_TRUE(cells) << column << ", " << row;
    const std::array values = {centre(cells->column, cells->row),
                               centre(cells->column + 1, cells->row),
                               centre(cells->column, cells->row + 1),
                               centre(cells->column + 1, cells->row + 1)};
    EXPECT_NEAR(Bilinear(*cells, values), Plane(x, y), 1e-9) << column << ", " << row;
  }
}

TEST(CellGrid, FindsTheFourCentresAroundAPlace) {
  const CellGrid grid{{0.0, 10.0, 0.0, 100.0, 0.0, -10.0}, 4, 3};
  struct Case {
    double x, y;
    std::optional<FourCells> expected;
  };
  for (const Case& c : {
           Case{5, 95, FourCells{0, 0, 0, 0}},         // the first centre itself
           Case{35, 75, FourCells{2, 1, 1, 1}},        // the last centre: the last four
           Case{12.5, 87.5, FourCells{0, 0, 0.75, 0.75}},
           Case{20, 80, FourCells{1, 1, 0.5, 0.5}},   // between four centres
           Case{4.999, 90, std::nullopt},              // left of the first centres
           Case{30, 74.999, std::nullopt},             // below the last centres
           Case{-50, 90, std::nullopt},
       }) {
    const auto cells = FourNearest(grid, c.x, c.y);
    ASSERT_EQ(cells.has_value(), c.expected.has_value()) << c.x << ", " << c.y;
    if (!cells) continue;
    EXPECT_EQ(cells->column, c.expected->column) << c.x << ", " << c.y;
    EXPECT_EQ(cells->row, c.expected->row) << c.x << ", " << c.y;
    EXPECT_DOUBLE_EQ(cells->across, c.expected->across) << c.x << ", " << c.y;
    EXPECT_DOUBLE_EQ(cells->down, c.expected->down) << c.x << ", " << c.y;
  }
  // A grid of one cell across has no four centres.
  EXPECT_FALSE(FourNearest({{0, 10, 0, 100, 0, -10}, 1, 3}, 5, 85));
}

TEST(SampleDistances, StepsFromTheLeftEndAndEndAtTheRight) {
  using Distances = std::vector<double>;
  EXPECT_EQ(SampleDistances(10, 3), (Distances{0, 3, 6, 9, 10}));
  EXPECT_EQ(SampleDistances(9, 3), (Distances{0, 3, 6, 9}));
  EXPECT_EQ(SampleDistances(2, 5), (Distances{0, 2}));
  // Multiples of the step, not a running sum that drifts: 0.1 added up
  // 1000 times is not 100.
  const Distances long_ = SampleDistances(100, 0.1);
  ASSERT_EQ(long_.size(), 1001u);
  EXPECT_EQ(long_[999], 999 * 0.1);
}

// A ground with a hole: known east of 10 m and west of 90 m but for the
// stretch 40 to 60 m.
class GroundWithHoles : public ElevationModel {
 public:
  std::optional<double> ElevationAt(MapPoint place) override {
    if (place.east < 10 || place.east > 90 || (place.east > 40 && place.east < 60)) {
      return std::nullopt;
    }
    return 2 * place.east;
  }
  double CellSizeOnGround(MapPoint) override { return 25; }
};

TEST(SampleGround, TakesEachSamplesPlaceAndElevationOrGap) {
  GroundWithHoles ground;
  const auto samples = SampleGround({{0, 0}, {100, 0}}, 25, ground);
  ASSERT_EQ(samples.size(), 5u);
  const std::optional<double> gap;
  const std::optional<double> expected[] = {gap, 50.0, gap, 150.0, gap};
  for (std::size_t i = 0; i < samples.size(); ++i) {
    EXPECT_EQ(samples[i].distance, 25.0 * static_cast<double>(i));
    EXPECT_EQ(samples[i].place.east, 25.0 * static_cast<double>(i));
    EXPECT_EQ(samples[i].elevation, expected[i]) << i;
  }
  EXPECT_EQ(ProfileTable(samples, {';', LineEnding::CrLf, true}),
            "distance;easting;northing;elevation\r\n"
            "0,00;0,00;0,00;\r\n"
            "25,00;25,00;0,00;50,00\r\n"
            "50,00;50,00;0,00;\r\n"
            "75,00;75,00;0,00;150,00\r\n"
            "100,00;100,00;0,00;\r\n");
}

TEST(MetresText, WritesTwoDecimalsInTheMark) {
  const TableDialect point;
  const TableDialect comma{';', LineEnding::Lf, true};
  EXPECT_EQ(MetresText(std::nullopt, point), "");
  EXPECT_EQ(MetresText(-0.004, point), "0.00");  // no negative zero
  EXPECT_EQ(MetresText(1234.565, point), "1234.57");
  EXPECT_EQ(MetresText(-3.5, comma), "-3,50");
  // An elevation a DEM's extreme values interpolate beyond a double's range.
  EXPECT_EQ(MetresText(HUGE_VAL, comma), "inf");
}

std::vector<std::tuple<Crossing::Kind, std::string, double, double>> Found(
    const SectionLine& line, const std::vector<MapLine>& lines, const std::vector<MapUnit>& units) {
  std::vector<std::tuple<Crossing::Kind, std::string, double, double>> found;
  // To a millionth of a metre, beyond the rounding of the intersections.
  const auto rounded = [](double metres) { return std::round(metres * 1e6) / 1e6; };
  for (const Crossing& c : CrossingsOf(line, lines, units)) {
    found.emplace_back(c.kind, c.name, rounded(c.from), rounded(c.to));
  }
  return found;
}

constexpr auto kLine = Crossing::Kind::Line;
constexpr auto kUnit = Crossing::Kind::Unit;

TEST(CrossingsOf, FindsEachLineWhereItCrossesBetweenTheEnds) {
  const SectionLine section{{0, 0}, {100, 0}};
  const std::vector<MapLine> lines = {
      {"across", {{30, -10}, {30, 10}}},
      // A zigzag through the line: three crossings, its vertex on the line
      // counted once.
      {"zigzag", {{50, -5}, {60, 5}, {70, 0}, {80, -5}}},
      {"along", {{10, 0}, {20, 0}}},        // on the line, not across it: none
      {"beyond", {{120, -10}, {120, 10}}},  // past the right end: none
      {"ends on it", {{90, 10}, {90, 0}}},  // its last vertex on the line
      {"at the left end", {{0, -10}, {0, 10}}},
  };
  EXPECT_EQ(Found(section, lines, {}),
            (decltype(Found(section, lines, {})){{kLine, "at the left end", 0, 0},
                                                 {kLine, "across", 30, 30},
                                                 {kLine, "zigzag", 55, 55},
                                                 {kLine, "zigzag", 70, 70},
                                                 {kLine, "ends on it", 90, 90}}));
}

TEST(CrossingsOf, CutsTheLineIntoTheUnitsStretches) {
  const SectionLine section{{0, 0}, {100, 0}};
  const std::vector<MapUnit> units = {
      // A square with a hole, in the other winding: two stretches.
      {"granite", {{{10, -10}, {40, -10}, {40, 10}, {10, 10}}, {{20, -5}, {20, 5}, {30, 5}, {30, -5}}}},
      // A U open to the north whose arms the line crosses: two stretches.
      {"shale", {{{50, -20}, {90, -20}, {90, 10}, {80, 10}, {80, -10}, {60, -10}, {60, 10}, {50, 10}}}},
      // Over the right end: the stretch stops at the end.
      {"sand", {{{95, -1}, {200, -1}, {200, 1}, {95, 1}}}},
      // Over the left end, and a line crossing at the same place as a stretch
      // begins: the line first.
      {"marl", {{{-5, -1}, {5, -1}, {5, 1}, {-5, 1}}}},
  };
  const std::vector<MapLine> fault = {{"fault", {{95, -3}, {95, 3}}}};
  EXPECT_EQ(Found(section, fault, units),
            (decltype(Found(section, fault, units)){{kUnit, "marl", 0, 5},
                                                    {kUnit, "granite", 10, 20},
                                                    {kUnit, "granite", 30, 40},
                                                    {kUnit, "shale", 50, 60},
                                                    {kUnit, "shale", 80, 90},
                                                    {kLine, "fault", 95, 95},
                                                    {kUnit, "sand", 95, 100}}));
  // A unit that holds the whole line.
  EXPECT_EQ(Found(section, {}, {{"all", {{{-1, -1}, {101, -1}, {101, 1}, {-1, 1}}}}}),
            (decltype(Found(section, {}, {})){{kUnit, "all", 0, 100}}));
}

TEST(Meets, TellsWhetherTheLinePassesABox) {
  const SectionLine section{{0, 0}, {100, 50}};
  EXPECT_TRUE(Meets(section, {{40, 0}, {60, 100}}));    // across the middle
  EXPECT_TRUE(Meets(section, {{-10, -10}, {10, 10}}));  // around an end
  EXPECT_TRUE(Meets(section, {{100, 50}, {120, 60}}));  // touching the right end
  EXPECT_FALSE(Meets(section, {{0, 30}, {20, 40}}));    // beside the line
  EXPECT_FALSE(Meets(section, {{101, 0}, {120, 60}}));  // beyond the right end
  EXPECT_TRUE(Meets({{5, 0}, {5, 10}}, {{0, 2}, {10, 3}}));  // a line due north
  EXPECT_FALSE(Meets({{5, 0}, {5, 10}}, {{6, 2}, {10, 3}}));
}

}  // namespace
}  // namespace quillomar
