#include "table/ground/cell_grid.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace quillomar {
namespace {

// The two cells, first and next, between whose centres a place in cells
// lies along one axis of `cells` cells, and the place's fraction between
// them; false outside the first and last centres.
bool Between(double place, int cells, int& first, double& fraction) {
  // Cell i's centre is at i + 0.5.
  const double fromFirstCentre = place - 0.5;
  if (!(fromFirstCentre >= 0.0 && fromFirstCentre <= cells - 1.0)) return false;
  // On the last centre itself, the last pair of cells at fraction 1.
  first = std::min(static_cast<int>(std::floor(fromFirstCentre)), cells - 2);
  fraction = fromFirstCentre - first;
  return true;
}

}  // namespace

std::optional<FourCells> FourNearest(const CellGrid& grid, double x, double y) {
  const auto& t = grid.transform;
  const double determinant = t[1] * t[5] - t[2] * t[4];
  if (determinant == 0.0 || grid.columns < 2 || grid.rows < 2) return std::nullopt;
  const double dx = x - t[0];
  const double dy = y - t[3];
  const double column = (t[5] * dx - t[2] * dy) / determinant;
  const double row = (t[1] * dy - t[4] * dx) / determinant;
  FourCells cells;
  if (!Between(column, grid.columns, cells.column, cells.across) ||
      !Between(row, grid.rows, cells.row, cells.down)) {
    return std::nullopt;
  }
  return cells;
}

double Bilinear(const FourCells& cells, const std::array<double, 4>& values) {
  const double top = values[0] + (values[1] - values[0]) * cells.across;
  const double bottom = values[2] + (values[3] - values[2]) * cells.across;
  return top + (bottom - top) * cells.down;
}

std::optional<double> ElevationBetween(const FourCells& cells, const std::array<double, 4>& values,
                                       std::optional<double> nodata) {
  for (const double value : values) {
    if (std::isnan(value) || (nodata && value == *nodata)) return std::nullopt;
  }
  const double elevation = Bilinear(cells, values);
  if (!std::isfinite(elevation)) return std::nullopt;
  return elevation;
}

double CellSideOnGround(const CellGrid& grid, double x, double y, const IntoGround& intoGround) {
  const auto& t = grid.transform;
  if (!intoGround) return std::min(std::hypot(t[1], t[4]), std::hypot(t[2], t[5]));
  double shortest = HUGE_VAL;
  for (const auto& [dx, dy] : {std::pair{t[1], t[4]}, std::pair{t[2], t[5]}}) {
    double east[2] = {x, x + dx};
    double north[2] = {y, y + dy};
    if (!intoGround(east[0], north[0]) || !intoGround(east[1], north[1])) continue;
    shortest = std::min(shortest, std::hypot(east[1] - east[0], north[1] - north[0]));
  }
  return shortest;
}

}  // namespace quillomar
