#include "calc/apparent_dip.h"

#include <cmath>

#include "calc/apparent_dip_values.h"
#include "calc/box_value.h"
#include "calc/display_text.h"
#include "calc/profile_symbol.h"
#include "calc/read_numeral.h"
#include "rounded_maths/rounded_maths.h"

namespace quillomar {
namespace {

// Degrees and radians are converted with the single-precision value of pi,
// 3.1415927410125732, never the double one: the drawn angles depend on it
// (cos of 90 degrees comes out as -4.37e-8, not 0, so a section along the
// strike still shows a slope under a large exaggeration).
constexpr double kPi = static_cast<double>(3.1415927f);

// The apparent dip as drawn, for inputs that are all in range.
DipResult ComputeResult(double exaggeration, double sectionAzimuth, double dipDirection,
                        double trueDip, std::string_view decimalMark) {
  const double angleDiff = AngleDiff(sectionAzimuth, dipDirection);

  // Every step in double precision, in the order written, with correctly
  // rounded functions; this library is built without fused multiply-add
  // contraction, which would change the last bits.
  const double c = RoundedCos((angleDiff * kPi) / 180);
  const double t = RoundedTan((trueDip * kPi) / 180);
  const double m = t * std::abs(c);
  const double apparentDip = (RoundedAtan(exaggeration * m) * 180) / kPi;

  return DipResult{apparentDip, DisplayText(apparentDip, decimalMark),
                   ProfileSymbol(angleDiff, apparentDip)};
}

}  // namespace

DipOutcome ComputeApparentDip(std::string_view exaggerationText,
                              std::string_view sectionAzimuthText,
                              std::string_view dipDirectionText, std::string_view trueDipText,
                              std::string_view decimalMark) {
  return ComputeApparentDipOfValues(ReadNumeral(exaggerationText), ReadNumeral(sectionAzimuthText),
                                    ReadNumeral(dipDirectionText), ReadNumeral(trueDipText),
                                    decimalMark);
}

DipOutcome ComputeApparentDipOfValues(double exaggeration, double sectionAzimuth,
                                      double dipDirection, double trueDip,
                                      std::string_view decimalMark) {
  const double values[] = {exaggeration, sectionAzimuth, dipDirection, trueDip};
  for (const InputField box : kInputFields) {
    if (!Accepts(box, values[static_cast<std::size_t>(box)])) {
      return DipRejection{box, ResetText(box)};
    }
  }
  return ComputeResult(exaggeration, sectionAzimuth, dipDirection, trueDip, decimalMark);
}

}  // namespace quillomar
