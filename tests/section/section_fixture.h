#pragma once

#include "section/section_drawing.h"

namespace quillomar {

// A station of the fixture section: where it falls and its bed's attitude.
struct FixtureStation {
  long line;
  const char* name;
  double distance;  // metres from the left end
  double elevation;  // metres
  double dipDirection;  // degrees
  double dip;           // degrees
};

// A section 2.236 km long, azimuth 63.43 degrees, drawn at 1:10 000 with the
// vertical doubled; its stations fall towards either end, or lie level.
inline constexpr SectionLine kFixtureLine{{500000, 3000000}, {502000, 3001000}};
inline constexpr long kFixtureScale = 10000;
inline constexpr double kFixtureExaggeration = 2;
inline constexpr FixtureStation kFixtureStations[] = {
    {2, "S1", 0, 120, 63.43, 30},         // at the left end, towards the right end
    {3, "S2", 400.5, 180, 250, 45},       // towards the left end
    {5, "S<3>", 1100, 95.5, 153.43, 0},   // a level bed
    {6, "S4", 2236.06, 150, 10, 80},      // at the right end, steepened to near 90
    {7, "测点5", 1500, 100, 300, 12},
};

// The fixture as drawn, each apparent dip the window's for its station.
SectionDrawing FixtureDrawing(bool chinese);

}  // namespace quillomar
