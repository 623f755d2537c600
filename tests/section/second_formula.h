#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "section/station_place.h"

namespace quillomar {

// The distance and offset by a second way: the triangle of the two ends and
// the station, its height from Heron's formula and its foot from the law of
// cosines, its side from the sign of the cross product.
inline StationPlace ByTriangle(const SectionLine& line, MapPoint p) {
  const double a = std::hypot(line.right.east - line.left.east, line.right.north - line.left.north);
  const double b = std::hypot(p.east - line.left.east, p.north - line.left.north);
  const double c = std::hypot(p.east - line.right.east, p.north - line.right.north);
  const double s = (a + b + c) / 2;
  const double area = std::sqrt(std::max(0.0, s * (s - a) * (s - b) * (s - c)));
  const double cross = (line.right.east - line.left.east) * (p.north - line.left.north) -
                       (line.right.north - line.left.north) * (p.east - line.left.east);
  // Counter-clockwise from the section's direction is its left: behind it.
  return {(a * a + b * b - c * c) / (2 * a), (cross > 0 ? -1 : 1) * 2 * area / a};
}

// Where the strike through the station meets the line, by Cramer's rule on
// left + s (right - left) = station + t strike; s is the fraction of the
// section's length.
inline double ByCramer(const SectionLine& line, MapPoint p, double strike) {
  const double se = std::sin(strike * std::numbers::pi / 180);
  const double sn = std::cos(strike * std::numbers::pi / 180);
  const double de = line.right.east - line.left.east;
  const double dn = line.right.north - line.left.north;
  const double determinant = de * -sn - dn * -se;
  const double s = ((p.east - line.left.east) * -sn - (p.north - line.left.north) * -se) /
                   determinant;
  return s * std::hypot(de, dn);
}

}  // namespace quillomar
