#pragma once

#include <optional>
#include <string_view>
#include <variant>

#include "table/rows/notation.h"
#include "table/rows/notation_problem.h"
#include "table/rows/quantity.h"

namespace quillomar {

// An attitude read from one field: dip direction and dip (degrees).
struct AttitudeReading {
  double dipDirection = 0;
  double dip = 0;
  Notations notations;  // Attitude, and DegreesMinutesSeconds where a part is so written
};

// Why an attitude was not read, and which of its parts is at fault
// (Quantity::DipDirection or Quantity::TrueDip), where one is.
struct AttitudeProblem {
  NotationProblem problem;
  std::optional<Quantity> part;
  bool operator==(const AttitudeProblem&) const = default;
};

using AttitudeOutcome = std::variant<AttitudeReading, AttitudeProblem>;

// Reads an attitude field: dip direction, then ∠ or /, then dip, blanks
// allowed around the sign, each an angle as ReadAngle reads it (so with an
// optional degree sign, or in degrees and minutes). The dip direction is
// from 0 to 360 and the dip from 0 up to, not including, 90, as the window's
// boxes accept them.
//
//  read:         "135∠45" -> 135, 45  "135/45"  "135 ∠ 45"  "135°∠45°"
//                "135° / 45°"  "135°30′∠45°30′" -> 135.5, 45.5  "0∠0"  "360/89.9"
//                "135,5∠45,5" (commaToo)  "１３５∠４５"  "１３５／４５"
//  OutOfRange:   "361∠45" (dip direction)  "-1/45" (dip direction)
//                "135∠90" (dip)  "135/-5" (dip)
//  SixtyOrMore:  "135°60′∠45" (dip direction)  "135∠45°75′" (dip)
//  NotInForm:    "135"  "135∠"  "∠45"  "135∠45∠10"  "135//45"  "N45E∠30"
//                "135∠45SE"  "135,5∠45" (no comma)
//  Blank:        ""  "  "
AttitudeOutcome ReadAttitude(std::string_view field, bool commaToo);

}  // namespace quillomar
