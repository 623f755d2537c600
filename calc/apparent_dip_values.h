#pragma once

#include <string_view>

#include "calc/apparent_dip.h"

namespace quillomar {

// ComputeApparentDip on the four values once read, for callers that read
// their numbers themselves: the same checks in the same order, the same
// result. The exaggeration (ratio) and the three angles (degrees) are those
// of Text1 to Text4.
DipOutcome ComputeApparentDipOfValues(double exaggeration, double sectionAzimuth,
                                      double dipDirection, double trueDip,
                                      std::string_view decimalMark = ".");

}  // namespace quillomar
