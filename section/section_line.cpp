#include "section/section_line.h"

#include <numbers>

#include "rounded_maths/rounded_maths.h"

namespace quillomar {

double SectionLength(const SectionLine& line) {
  return RoundedHypot(line.right.east - line.left.east, line.right.north - line.left.north);
}

double SectionAzimuth(const SectionLine& line) {
  // The map's own geometry, in full double precision: the window's
  // single-precision pi belongs to its dip formula alone.
  const double degrees =
      RoundedAtan2(line.right.east - line.left.east, line.right.north - line.left.north) * 180.0 /
      std::numbers::pi;
  if (degrees >= 0.0) return degrees;
  // A tiny negative angle would round to 360 itself.
  const double folded = degrees + 360.0;
  return folded < 360.0 ? folded : 0.0;
}

}  // namespace quillomar
