/*
 * Reads a direction as a plain angle or as a quadrant bearing such as S45E. ReadDirection takes
 * the field, and what is no plain number goes on to ReadDirectionText. There the first character
 * decides: an ASCII letter leads to ReadBearing, anything else, empty text included, to
 * ReadAngleText.
 */
#include "table/rows/bearing_notation.h"

#include <string>

#include "table/csv/trimmed.h"
#include "table/rows/compass_point.h"

namespace quillomar {
namespace {

AngleOutcome ReadBearing(std::string_view text, bool commaToo) {
  if (text.size() == 1) {
    const std::optional<double> point = CompassPointDirection(text);
    if (!point) return NotationProblem::NotInForm;
    return AngleReading{*point, Notation::QuadrantBearing};
  }
  // The text has two characters or more here, so both ends exist; "NE" leaves nothing between them
  // and fails as angle.end == 0.
  const std::optional<double> from = CompassPointDirection(text.substr(0, 1));
  const std::optional<double> towards = CompassPointDirection(text.substr(text.size() - 1));
  if (!from || !towards || *from == 90 || *from == 270 || *towards == 0 || *towards == 180) {
    return NotationProblem::NotInForm;
  }
  const std::string_view between = Trimmed(text.substr(1, text.size() - 2));
  const ScannedAngle angle = ScanAngle(between, commaToo);
  if (angle.end == 0 || angle.end != between.size() || angle.hasSign) {
    return NotationProblem::NotInForm;
  }
  if (angle.sixtyOrMore) return NotationProblem::SixtyOrMore;
  // Negated so that a NaN would be refused too.
  if (!(angle.degrees >= 0 && angle.degrees <= 90)) return NotationProblem::OutOfRange;

  // N a E is a, S a E 180 - a, S a W 180 + a, N a W 360 - a, but N0W is 0.
  const bool north = *from == 0;
  const bool east = *towards == 90;
  const int base = north ? (east || angle.degrees == 0 ? 0 : 360) : 180;
  // The angle is added for N..E and S..W and subtracted otherwise: S45E is 180 - 45 = 135, S30W is
  // 180 + 30 = 210.
  const int sign = north == east ? 1 : -1;
  Notations notations = Notation::QuadrantBearing;
  if (angle.sexagesimal) notations.Add(Notation::DegreesMinutesSeconds);
  const double degrees = WholeDegreesPlus(base, sign, angle);
  // N a W for an `a` so small that 360 - a rounds to 360 is north itself.
  return AngleReading{degrees == 360 ? 0.0 : degrees, notations};
}

// `text` must not be empty.
bool BeginsWithALetter(std::string_view text) {
  const char c = text.front();
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

AngleOutcome ReadDirection(std::string_view field, bool commaToo) {
  return ReadPlainFieldOr<AngleOutcome>(
      field, commaToo, [&](std::string_view text) { return ReadDirectionText(text, commaToo); });
}

AngleOutcome ReadDirectionText(std::string_view text, bool commaToo) {
  if (!text.empty() && BeginsWithALetter(text)) return ReadBearing(text, commaToo);
  return ReadAngleText(text, commaToo);
}

}  // namespace quillomar
