#include "calc/profile_symbol.h"

#include <cmath>

namespace quillomar {
namespace {

// Below this many degrees the trace is drawn level: it would round to 0.00.
constexpr double kLevelThreshold = 0.005;

}  // namespace

double AngleDiff(double sectionAzimuth, double dipDirection) {
  const double angleDiff = std::abs(sectionAzimuth - dipDirection);
  return angleDiff > 180 ? 360 - angleDiff : angleDiff;
}

char ProfileSymbol(double angleDiff, double apparentDip) {
  if (apparentDip < kLevelThreshold) return '-';
  return angleDiff < 90 ? '\\' : '/';
}

}  // namespace quillomar
