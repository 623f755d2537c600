#include "calc/box_value.h"

#include <cmath>

namespace quillomar {

bool Accepts(InputField box, double value) {
  switch (box) {
    // An infinite factor would turn a level trace into 0 x infinity, so it
    // is refused like a negative one. Text1's three characters cannot reach
    // it; longer texts, as other callers may pass, can ("9e999").
    case InputField::Text1: return value >= 0 && !std::isinf(value);
    case InputField::Text2:
    case InputField::Text3: return value >= 0 && value <= 360;
    case InputField::Text4: return value >= 0 && value < 90;
  }
  return false;
}

std::string_view ResetText(InputField box) { return box == InputField::Text1 ? "1" : ""; }

}  // namespace quillomar
