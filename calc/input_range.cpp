#include "calc/input_range.h"

#include <cmath>

namespace quillomar {

bool Accepts(InputQuantity quantity, double value) {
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

std::string_view ResetText(InputQuantity quantity) {
  switch (quantity) {
    case InputQuantity::VertScale: return "1";
    case InputQuantity::SectionAzimuth:
    case InputQuantity::DipDirection:
    case InputQuantity::TrueDip: return "";
  }
  return "";
}

}  // namespace quillomar
