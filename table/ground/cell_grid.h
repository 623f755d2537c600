#pragma once

#include <array>
#include <functional>
#include <optional>

namespace quillomar {

// A raster's grid: its size in cells and the affine map from a place in
// cells (column, row from the raster's top-left corner) to the raster's own
// coordinates, x = t0 + column t1 + row t2 and y = t3 + column t4 + row t5.
struct CellGrid {
  std::array<double, 6> transform = {0, 1, 0, 0, 0, -1};
  int columns = 0;
  int rows = 0;
};

// The four cell centres nearest a point, as the block of two by two cells
// whose top-left cell is (column, row), and the point's place between their
// centres (0 at the left or top centre, 1 at the right or bottom one).
struct FourCells {
  int column = 0;
  int row = 0;
  double across = 0.0;
  double down = 0.0;
};

// The four cell centres around the point (x, y) in the raster's coordinates;
// none when the point lies outside the centres of the grid's outer cells, so
// that one of the four would be outside the raster.
std::optional<FourCells> FourNearest(const CellGrid& grid, double x, double y);

// The bilinear interpolation between the four cells' values, in the order
// top-left, top-right, bottom-left, bottom-right.
double Bilinear(const FourCells& cells, const std::array<double, 4>& values);

// The ground's elevation between the four cells' values, as Bilinear gives
// it; none where one of them is NaN or `nodata`, or where cells near a
// double's limits interpolate beyond it.
std::optional<double> ElevationBetween(const FourCells& cells, const std::array<double, 4>& values,
                                       std::optional<double> nodata);

// Carries a point (x, y) from a raster's coordinates into the table's
// projected system; false where it cannot.
using IntoGround = std::function<bool(double& x, double& y)>;

// About the shorter side of a cell on the ground at the raster's point
// (x, y): each of the grid's two steps from there carried by `intoGround`
// into the table's system and measured there; without it, in the raster's
// own units, taken for metres. HUGE_VAL when neither step can be carried.
double CellSideOnGround(const CellGrid& grid, double x, double y, const IntoGround& intoGround);

}  // namespace quillomar
