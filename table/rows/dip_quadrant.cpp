#include "table/rows/dip_quadrant.h"

#include <cmath>

#include "table/csv/trimmed.h"
#include "table/rows/compass_point.h"

namespace quillomar {
namespace {

// How far apart two directions are, from 0 to 180 degrees. A strike ± 90
// and a quadrant are less than two turns apart, where taking one turn off
// is exact, as fmod is, and far quicker.
double Apart(double a, double b) {
  const double apart = std::fabs(a - b);
  const double d = apart < 360 ? apart : apart < 720 ? apart - 360 : std::fmod(apart, 360.0);
  return d > 180 ? 360 - d : d;
}

}  // namespace

DipQuadrantOutcome ReadDip(std::string_view field, bool commaToo) {
  return ReadPlainFieldOr<DipQuadrantOutcome>(
      field, commaToo, [&](std::string_view text) { return ReadDipText(text, commaToo); });
}

DipQuadrantOutcome ReadDipText(std::string_view text, bool commaToo) {
  if (text.empty()) return NotationProblem::Blank;
  const ScannedAngle angle = ScanAngle(text, commaToo);
  if (angle.end == 0) return NotationProblem::NotInForm;
  const std::string_view letters = Trimmed(text.substr(angle.end));
  const std::optional<double> quadrant = CompassPointDirection(letters);
  if (!letters.empty() && !quadrant) return NotationProblem::NotInForm;
  if (angle.sixtyOrMore) return NotationProblem::SixtyOrMore;
  // As a bearing's, a quadrant's angle counts as a plain number only where
  // it is alone.
  Notations notations;
  if (angle.sexagesimal) notations.Add(Notation::DegreesMinutesSeconds);
  if (quadrant) notations.Add(Notation::DipQuadrant);
  if (notations == Notations()) notations.Add(Notation::Number);
  return DipReading{angle.degrees, notations, quadrant};
}

std::variant<DipSide, NotationProblem> DipSideOf(double strike, std::optional<double> quadrant) {
  if (!quadrant) return DipSide::RightOfStrike;
  const bool right = Apart(strike + 90, *quadrant) < 90;
  const bool left = Apart(strike - 90, *quadrant) < 90;
  if (right == left) return NotationProblem::AlongStrike;
  return right ? DipSide::RightOfStrike : DipSide::LeftOfStrike;
}

}  // namespace quillomar
