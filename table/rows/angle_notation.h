#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "table/rows/field_reading.h"
#include "table/rows/notation.h"
#include "table/rows/notation_problem.h"

namespace quillomar {

// An angle read from a field (degrees), and the notations it was written in.
struct AngleReading {
  AngleReading(double value, Notations written) : degrees(value), notations(written) {}

  double degrees;
  Notations notations;
};
using AngleOutcome = std::variant<AngleReading, NotationProblem>;

// Reads an angle field: a plain number as ReadField reads it (which is tried
// first, and is the whole cost of a plain field), or degrees, minutes and
// seconds. Minutes follow a degree sign, seconds follow minutes; each part
// but the last is a whole number, minutes and seconds are below 60 and have
// no sign, and blanks may stand between the parts. The degree sign is one of
// ° º ˚ 度, the minute sign one of ′ ' ’ 分, the second sign one of ″ " ''
// ” 秒. Full-width digits and signs, "。", and no-break and ideographic spaces
// are read as the window's boxes read them (AsciiTypedCharacters). The
// decimal mark is "." and, where `commaToo`, also ",". A sign applies to the
// whole angle. The range is the caller's to check.
//
//  read:         "45.5" (Number)  "45°30′" -> 45.5  "45°30'" -> 45.5
//                "45° 30′ 20″" -> 45.50556  "45°30'20\"" "45°30'20''"
//                "45度30分" -> 45.5  "-10°30′" -> -10.5  "45°30.5′" -> 45.50833
//                "４５" -> 45  "45度" "45˚" "45º" "45\u00A0°" "\u300045"
//                "45°30,5′" (commaToo)  "45,5°" (commaToo)
//  SixtyOrMore:  "45°60′"  "45°30′60″"  "45°75'"
//  NotInForm:    "45°30"  "45 30′"  "45′"  "45.5°30′"  "45°30.5′20″"
//                "45°-30′"  "45°3e1′"  "45°°"  "45°30′°"  "N45E"  "45,5" (no comma)
//  Blank:        ""  "  "  "\u3000"
AngleOutcome ReadAngle(std::string_view field, bool commaToo);

// A field's text as the notations' readers take it when it is not plain:
// made ASCII where the window's boxes make it so (AsciiTypedCharacters, into
// `buffer` where it changes), and trimmed of its blanks.
std::string_view NotationText(std::string_view field, std::string& buffer);

// ReadAngle on a field's NotationText.
AngleOutcome ReadAngleText(std::string_view text, bool commaToo);

// The first step of every notation's reader, and the whole cost of a plain
// field: where ReadField reads `field` as a number, or finds it blank, the
// `Outcome` (AngleOutcome, DipQuadrantOutcome) of that number in Notation::Number,
// or Blank; else `readText` of the field's NotationText. The reading is
// constructed in the outcome, hence the readings' constructors: one built
// apart and copied is loaded whole from parts just stored, which the
// processor cannot forward, and that costs a plain field half as much again
// as ReadField.
template <typename Outcome, typename ReadText>
Outcome ReadPlainFieldOr(std::string_view field, bool commaToo, ReadText readText) {
  double value = 0;
  switch (ReadField(field, commaToo, value)) {
    case FieldReading::Numeral: return Outcome(std::in_place_index<0>, value, Notation::Number);
    case FieldReading::Blank: return NotationProblem::Blank;
    case FieldReading::NotANumber: break;
  }
  std::string buffer;
  return readText(NotationText(field, buffer));
}

// The angle a text begins with, in the notations of ReadAngle, with no blank
// before it.
struct ScannedAngle {
  std::size_t end = 0;  // just after the angle; 0 when the text begins with none
  double degrees = 0;
  bool sexagesimal = false;  // written in degrees and minutes, perhaps seconds
  bool sixtyOrMore = false;  // minutes or seconds of 60 or more
  bool hasSign = false;      // written with a sign, + or -
  // When the angle is a plain number with at most 15 decimals whose digits
  // make an integer below 2^53, it is exactly `units` / 10^`decimals`, so
  // that a sum with whole degrees can be taken with one rounding; else
  // `decimals` is negative.
  std::uint64_t units = 0;
  int decimals = -1;
};
ScannedAngle ScanAngle(std::string_view text, bool commaToo);

// `whole` + `sign` x `angle` (degrees), rounded once where the angle's
// decimal digits allow it, so that S16.08E is the very number "163.92"
// reads as, where 180 - 16.08 is the double next to it; `sign` is +1 or -1.
double WholeDegreesPlus(int whole, int sign, const ScannedAngle& angle);

}  // namespace quillomar
