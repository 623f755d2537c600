#pragma once

#include <string_view>

#include "calc/input_quantity.h"

namespace quillomar {

// Whether the computation accepts a value of `quantity`:
//   VertScale       from 0 up, finite
//   SectionAzimuth  0 to 360 degrees
//   DipDirection    0 to 360 degrees
//   TrueDip         0 up to, not including, 90 degrees
// NaN is accepted nowhere.
bool Accepts(InputQuantity quantity, double value);

// The text the box of a quantity that refused its value is reset to: "1"
// for VertScale (no exaggeration), the empty text for the others.
std::string_view ResetText(InputQuantity quantity);

}  // namespace quillomar
