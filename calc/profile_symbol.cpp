#include "calc/profile_symbol.h"

#include <algorithm>
#include <cmath>

namespace quillomar {
namespace {

// Below this many degrees the trace is drawn level: it would round to 0.00.
constexpr double kLevelThreshold = 0.005;

}  // namespace

double AngleDiff(double sectionAzimuth, double dipDirection) {
  const double angleDiff = std::abs(sectionAzimuth - dipDirection);
  // The smaller of the two ways round, the same as folding beyond 180 (the
  // complement is above 180 exactly where the angle is below), chosen with
  // no branch, as a table's directions fall on either side at random.
  return std::min(angleDiff, 360 - angleDiff);
}

char ProfileSymbol(double angleDiff, double apparentDip) {
  if (apparentDip < kLevelThreshold) return '-';
  return angleDiff < 90 ? '\\' : '/';
}

}  // namespace quillomar
