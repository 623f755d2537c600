#pragma once

#include <string_view>

#include "table/rows/angle_notation.h"

namespace quillomar {

// Reads a dip direction or strike field (degrees clockwise from north): an
// angle as ReadAngle reads it, or a quadrant bearing, N or S, an angle from 0
// to 90 with no sign, then E or W, in either case, blanks allowed between;
// or one of N, E, S and W alone. The bearing's angle may be in degrees and
// minutes, as ReadAngle takes them. A bearing reads from 0 up to, not
// including, 360 (N0W is 0); a plain angle's range is the caller's to check.
//
//  Number, DegreesMinutesSeconds:  "135"  "135.5°"  "135°30′"
//  QuadrantBearing:  "N45E" -> 45  "N45°E"  "N 45 E"  "n45e"  "S45E" -> 135
//                    "S30W" -> 210  "N30W" -> 330  "S16.08E" -> 163.92
//                    "N45°30′E" -> 45.5  "N" -> 0  "E" -> 90  "S" -> 180
//                    "W" -> 270  "N0W" -> 0  "N90W" -> 270  "Ｎ４５Ｅ" -> 45
//  OutOfRange:       "N91E"  "S90.5W"
//  SixtyOrMore:      "N45°60′E"
//  NotInForm:        "N-45E"  "N45"  "45E"  "E45N"  "NE"  "N45EE"  "N45S"
//                    "N 4 5 E"  "X"
//  Blank:            ""  "  "
AngleOutcome ReadDirection(std::string_view field, bool commaToo);

// ReadDirection on a field's NotationText, for a field that is no plain number.
AngleOutcome ReadDirectionText(std::string_view text, bool commaToo);

}  // namespace quillomar
