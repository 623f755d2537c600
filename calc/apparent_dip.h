#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "calc/input_field.h"

namespace quillomar {

// The apparent dip as the section drawing shows it.
struct DipResult {
  double apparentDip = 0.0;  // drawn apparent dip (degrees), unrounded
  std::string displayText;   // apparentDip rounded to two decimals, e.g. "26.57"
  // How the trace runs with the section's right-hand end on the right:
  // '\\' falls towards the right-hand end, '/' towards the left-hand end,
  // '-' is level.
  char profileSymbol = '-';
};

// The first input box whose value is out of range, and the text it is to be
// reset to: "1" for Text1, the empty text for the other boxes.
struct DipRejection {
  InputField field = InputField::Text1;
  std::string_view resetText;
};

using DipOutcome = std::variant<DipResult, DipRejection>;

// Computes the apparent dip from the texts of the four input boxes, each read
// with ReadNumeral:
//   exaggerationText    Text1: vertical exaggeration factor of the section
//                       drawing (ratio), accepted from 0 up, finite
//   sectionAzimuthText  Text2: azimuth of the section's right-hand end,
//                       0 to 360 degrees
//   dipDirectionText    Text3: dip direction of the stratum, 0 to 360 degrees
//   trueDipText         Text4: true dip angle of the stratum, 0 up to (not
//                       including) 90 degrees
// The boxes are validated in that order and the first one out of range is
// rejected. `decimalMark` is the one of the user's regional settings and is
// used only in the display text.
//
// Example: "1", "0", "60", "45" give 26.565 degrees, shown "26.57", and '\\'.
DipOutcome ComputeApparentDip(std::string_view exaggerationText,
                              std::string_view sectionAzimuthText,
                              std::string_view dipDirectionText, std::string_view trueDipText,
                              std::string_view decimalMark = ".");

}  // namespace quillomar
