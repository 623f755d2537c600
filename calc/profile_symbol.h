#pragma once

namespace quillomar {

// The angle between the section's right-hand end and the dip direction
// (both degrees, 0 to 360), folded into 0 to 180 degrees; exactly 180 stays.
double AngleDiff(double sectionAzimuth, double dipDirection);

// How a trace runs on the section: '-' (level) when its drawn apparent dip
// (degrees, unrounded) is below 0.005, else '\\' (falling towards the
// right-hand end) when `angleDiff` (degrees, 0 to 180) is below 90, and '/'
// (towards the left-hand end) from 90 on.
char ProfileSymbol(double angleDiff, double apparentDip);

}  // namespace quillomar
