#include "calc/apparent_dip.h"

#include <cmath>

#include "calc/display_text.h"
#include "calc/input_range.h"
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
DipResult ComputeResult(const InputValues& values, std::string_view decimalMark) {
  // Each input by its name, in the order of kInputs; an input added there
  // stops the build here, where the formula must take it in.
  const auto& [vertScale, sectionAzimuth, dipDirection, trueDip] = values;
  const double angleDiff = AngleDiff(sectionAzimuth, dipDirection);
  const double apparentDip =
      ApparentDipFromFactors(vertScale, AngleDiffCosine(angleDiff), DipTangent(trueDip));
  return DipResult{apparentDip, DisplayText(apparentDip, decimalMark),
                   ProfileSymbol(angleDiff, apparentDip)};
}

}  // namespace

DipOutcome ComputeApparentDip(const InputValues& values, std::string_view decimalMark) {
  for (const Input& input : kInputs) {
    if (!Accepts(input.quantity, values[Place(input.quantity)])) {
      return DipRejection{input.box, ResetText(input.quantity)};
    }
  }
  return ComputeResult(values, decimalMark);
}

// Every step in double precision, in the order written, with correctly
// rounded functions; this library is built without fused multiply-add
// contraction, which would change the last bits.
double AngleDiffCosine(double angleDiff) { return RoundedCos((angleDiff * kPi) / 180); }

double DipTangent(double trueDip) { return RoundedTan((trueDip * kPi) / 180); }

double ApparentDipFromFactors(double vertScale, double cosine, double tangent) {
  const double m = tangent * std::abs(cosine);
  return (RoundedAtan(vertScale * m) * 180) / kPi;
}

DipOutcome ComputeApparentDipFromTexts(const InputTexts& texts, std::string_view decimalMark) {
  InputValues values{};
  for (std::size_t i = 0; i < values.size(); ++i) values[i] = ReadNumeral(texts[i], decimalMark);
  return ComputeApparentDip(values, decimalMark);
}

}  // namespace quillomar
