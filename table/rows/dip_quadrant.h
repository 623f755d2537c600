#pragma once

#include <optional>
#include <string_view>
#include <variant>

#include "table/rows/angle_notation.h"

namespace quillomar {

// A dip read beside a strike: the dip (degrees) and, where it was written
// with one, the quadrant it dips towards, as that quadrant's own direction
// (degrees clockwise from north: N 0, NE 45, E 90, SE 135, S 180, SW 225,
// W 270, NW 315).
struct DipReading {
  DipReading(double value, Notations written, std::optional<double> towards = std::nullopt)
      : degrees(value), notations(written), quadrant(towards) {}

  double degrees;
  Notations notations;
  std::optional<double> quadrant;
};
using DipQuadrantOutcome = std::variant<DipReading, NotationProblem>;

// Reads a dip field: an angle as ReadAngle reads it, perhaps followed by a
// dip quadrant (N, NE, E, SE, S, SW, W or NW, in either case), blanks allowed
// before it. The dip's range is the caller's to check.
//
//  no quadrant:  "30"  "30°"  "30°30′"
//  DipQuadrant:  "30SE" -> 30, 135  "30 SE"  "30°SE"  "30se"  "30NW" -> 30, 315
//                "30N" -> 30, 0  "30 E"  "30°30′SW" -> 30.5, 225  "３０ＳＥ"
//  SixtyOrMore:  "30°60′SE"
//  NotInForm:    "SE30"  "30ES"  "30SSE"  "30 S E"  "30X"  "SE"
//  Blank:        ""  "  "
DipQuadrantOutcome ReadDip(std::string_view field, bool commaToo);

// ReadDip on a field's NotationText, for a field that is no plain number.
DipQuadrantOutcome ReadDipText(std::string_view text, bool commaToo);

// Which side of the strike the dip direction lies on: strike + 90, as the
// right-hand rule has it, or strike - 90.
enum class DipSide { RightOfStrike, LeftOfStrike };

// The side of `strike` (degrees) on which a dip with `quadrant` (as
// DipReading has it) dips: the one of strike + 90 and strike - 90 that lies
// less than 90 degrees from the quadrant's direction. Without a quadrant, the
// right-hand rule. AlongStrike where both or neither do, that is where the
// quadrant lies along the strike.
//
//  strike 45,  SE -> RightOfStrike (135)    strike 45,  NW -> LeftOfStrike (315)
//  strike 10,  N  -> LeftOfStrike (280)     strike 300, S  -> LeftOfStrike (210)
//  strike 45,  NE or SW -> AlongStrike      strike 0,   N or S -> AlongStrike
std::variant<DipSide, NotationProblem> DipSideOf(double strike, std::optional<double> quadrant);

}  // namespace quillomar
