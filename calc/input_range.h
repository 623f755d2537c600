#pragma once

#include <cmath>
#include <string_view>

#include "calc/input_quantity.h"

namespace quillomar {

// Whether the computation accepts a value of `quantity`:
//   VertScale       from 0 up, finite
//   SectionAzimuth  0 to 360 degrees
//   DipDirection    0 to 360 degrees
//   TrueDip         0 up to, not including, 90 degrees
// NaN is accepted nowhere. Here, to be inlined: a table asks it of every
// value of every row.
inline bool Accepts(InputQuantity quantity, double value) {
  switch (quantity) {
    // An infinite factor would turn a level trace into 0 x infinity, so it
    // is refused like a negative one. Text1's three characters cannot reach
    // it; longer texts, as other callers may pass, can ("9e999").
    case InputQuantity::VertScale: return value >= 0 && !std::isinf(value);
    case InputQuantity::SectionAzimuth:
    case InputQuantity::DipDirection: return value >= 0 && value <= 360;
    case InputQuantity::TrueDip: return value >= 0 && value < 90;
  }
  return false;
}

// The text the box of a quantity that refused its value is reset to: "1"
// for VertScale (no exaggeration), the empty text for the others.
std::string_view ResetText(InputQuantity quantity);

}  // namespace quillomar
