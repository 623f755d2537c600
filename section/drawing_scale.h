#pragma once

namespace quillomar {

// The longest a section may be on paper at the scale chosen for it (mm).
inline constexpr double kLongestSectionOnPaper = 400.0;

// The largest scale a section is drawn at: N of 1:N no less than this. A
// larger one draws a hand sample, not a section.
inline constexpr long kLargestScale = 100;

// The shortest section drawn (metres): below it the section is a slip of
// the coordinates, not a line.
inline constexpr double kShortestDrawnSection = 1.0;

// The least vertical exaggeration drawn (ratio): below it, 1 000 km of
// relief is flattened into under a millimetre of a 1:1 000 sheet.
inline constexpr double kLeastExaggeration = 1e-6;

// The denominator N of the scale 1:N a section `length` metres long is drawn
// at when none is given: the first of the map scales 1 000, 2 000, 5 000,
// 10 000, 25 000, 50 000, 100 000, 200 000, 250 000, 500 000 and 1 000 000
// at which it is at most 400 mm long on paper, and 1 000 000 for a longer
// one. Example: 900 m gives 5 000, 2 km gives 5 000, 2.1 km gives 10 000,
// 41 km gives 200 000, 81 km gives 250 000.
long AutomaticScale(double length);

}  // namespace quillomar
