#pragma once

#include <string_view>

#include "calc/input_field.h"

namespace quillomar {

// Whether a box accepts a value read from it:
//   Text1  exaggeration (ratio) from 0 up, finite
//   Text2  section azimuth, 0 to 360 degrees
//   Text3  dip direction, 0 to 360 degrees
//   Text4  true dip, 0 up to, not including, 90 degrees
// NaN is accepted nowhere.
bool Accepts(InputField box, double value);

// The text a box that refused its value is reset to: "1" for Text1, the
// empty text for the others.
std::string_view ResetText(InputField box);

}  // namespace quillomar
