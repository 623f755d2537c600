#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "calc/input_field.h"
#include "calc/input_quantity.h"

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

// Computes the apparent dip from the inputs, each at its place in kInputs:
//   VertScale       vertical exaggeration factor of the section drawing
//                   (ratio), accepted from 0 up, finite
//   SectionAzimuth  azimuth of the section's right-hand end, 0 to 360 degrees
//   DipDirection    dip direction of the stratum, 0 to 360 degrees
//   TrueDip         true dip angle of the stratum, 0 up to (not including)
//                   90 degrees
// They are validated in that order, and the box of the first one out of
// range is rejected (see Accepts and ResetText). `decimalMark` is the one of
// the user's regional settings and is used only in the display text.
//
// Example: 1, 0, 60, 45 give 26.565 degrees, shown "26.57", and '\\'.
DipOutcome ComputeApparentDip(const InputValues& values, std::string_view decimalMark = ".");

// The same from the texts of the boxes, at their places in kInputs, each
// read as the window reads it: ReadNumeral with `decimalMark` as a second
// mark besides ".", so that under a comma "2,5" reads as 2.5, and under "."
// as 2.
DipOutcome ComputeApparentDipFromTexts(const InputTexts& texts, std::string_view decimalMark = ".");

// The formula in its steps, for a caller that meets the same inputs again
// and again, as a table's rows do, and may keep the factors that each take
// one input rather than compute them again: the cosine of `angleDiff`, the
// angle between the section and the dip direction as AngleDiff gives it,
// and the tangent of the true dip (both degrees); then the drawn apparent
// dip (degrees, unrounded) from the exaggeration and those two, for inputs
// that are all in range. With DisplayText and ProfileSymbol they give what
// ComputeApparentDip gives.
double AngleDiffCosine(double angleDiff);
double DipTangent(double trueDip);
double ApparentDipFromFactors(double vertScale, double cosine, double tangent);

}  // namespace quillomar
