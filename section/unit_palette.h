#pragma once

#include <string_view>

namespace quillomar {

// How a geological unit's band is filled, the same for its name in every
// drawing. The colours step through the grey scale as much as through the
// hues, and each has a hatch of its own, so that the bands stay apart when
// printed in black and white.
struct UnitStyle {
  const char* fill;  // SVG's #rrggbb
  int dxfColour;     // AutoCAD's colour index nearest to it
  enum class Hatch { None, Rising, Falling, Level, Upright, Crossed } hatch;
};

// The style of the unit named `name`, chosen by a hash of its UTF-8 bytes
// among ten colours and six hatches.
UnitStyle UnitStyleOf(std::string_view name);

}  // namespace quillomar
