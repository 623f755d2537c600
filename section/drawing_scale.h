#pragma once

namespace quillomar {

// The longest a section may be on paper at the scale chosen for it (mm).
inline constexpr double kLongestSectionOnPaper = 400.0;

// The denominator N of the scale 1:N a section `length` metres long is drawn
// at when none is given: the first of 1 000, 2 000, 5 000, 10 000, 25 000,
// 50 000 and 100 000 at which it is at most 400 mm long on paper, and past
// them the next whole multiple of 100 000. Example: 900 m gives 5 000, 2 km
// gives 5 000, 2.1 km gives 10 000, 41 km gives 200 000.
long AutomaticScale(double length);

}  // namespace quillomar
