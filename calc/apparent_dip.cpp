#include "calc/apparent_dip.h"

#include <cmath>

#include "calc/display_text.h"
#include "calc/read_numeral.h"

namespace quillomar {
namespace {

// Degrees and radians are converted with the single-precision value of pi,
// 3.1415927410125732, never the double one: the drawn angles depend on it
// (cos of 90 degrees comes out as -4.37e-8, not 0, so a section along the
// strike still shows a slope under a large exaggeration).
constexpr double kPi = static_cast<double>(3.1415927f);

// Below this many degrees the trace is drawn level: it would round to 0.00.
constexpr double kLevelThreshold = 0.005;

bool IsOutsideCircle(double degrees) { return degrees > 360 || degrees < 0; }

// The drawn trace for inputs that are all in range, built in its outcome.
DipOutcome Draw(double vertScale, double sectionAzimuth, double dipDirection, double trueDip,
                std::string_view decimalMark) {
  double angleDiff = std::abs(sectionAzimuth - dipDirection);
  if (angleDiff > 180) angleDiff = 360 - angleDiff;

  char profileSymbol = angleDiff < 90 ? '\\' : '/';

  // Every step in double precision, in the order written; this library is
  // built without fused multiply-add contraction, which would change the last
  // bits.
  const double c = std::cos((angleDiff * kPi) / 180);
  const double t = std::tan((trueDip * kPi) / 180);
  const double m = t * std::abs(c);
  const double apparentDip = (std::atan(vertScale * m) * 180) / kPi;

  if (apparentDip < kLevelThreshold) profileSymbol = '-';

  DipOutcome outcome(std::in_place_type<DipResult>);
  auto& result = std::get<DipResult>(outcome);
  result.apparentDip = apparentDip;
  result.profileSymbol = profileSymbol;
  AppendDisplayText(apparentDip, decimalMark, result.displayText);
  return outcome;
}

}  // namespace

DipOutcome ComputeApparentDip(std::string_view text1, std::string_view text2,
                              std::string_view text3, std::string_view text4,
                              std::string_view decimalMark) {
  const double vertScale = ReadNumeral(text1);
  const double sectionAzimuth = ReadNumeral(text2);
  const double dipDirection = ReadNumeral(text3);
  const double trueDip = ReadNumeral(text4);

  // An infinite factor (a numeral beyond a double's range) is refused like a
  // negative one: it would turn a level trace into 0 x infinity.
  if (vertScale < 0 || std::isinf(vertScale)) return DipRejection{InputField::Text1, "1"};
  if (IsOutsideCircle(sectionAzimuth)) return DipRejection{InputField::Text2, ""};
  if (IsOutsideCircle(dipDirection)) return DipRejection{InputField::Text3, ""};
  if (trueDip >= 90 || trueDip < 0) return DipRejection{InputField::Text4, ""};

  return Draw(vertScale, sectionAzimuth, dipDirection, trueDip, decimalMark);
}

}  // namespace quillomar
