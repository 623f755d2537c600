#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quillomar {

// How a numeral may be written, beyond its fixed grammar: an optional sign,
// ASCII digits with at most one decimal mark among, before or after them,
// and an optional exponent (E or e, an optional sign and digits; an exponent
// letter not followed by digits is no part of the numeral).
struct NumeralSyntax {
  // Spaces, tabs and line feeds are dropped wherever they stand, as in the
  // window's boxes ("1 5" is 15); otherwise a blank ends the numeral.
  bool blanksInside = true;
  // A decimal mark besides ".", such as the "," of a regional setting; empty
  // for none. Still at most one mark stands in a numeral.
  std::string_view secondMark;
};

// The numeral that a text begins with, as ScanNumeral finds it.
struct ScannedNumeral {
  // Where the numeral ends in the text, just after its last character; 0
  // when the text does not begin with a numeral.
  std::size_t end = 0;
  bool negative = false;
  // The numeral is `digits` x 10^`scale`, where `digits` are those of the
  // text from `mantissaBegin` to `mantissaEnd` (which may hold blanks and
  // the mark too).
  std::size_t mantissaBegin = 0;
  std::size_t mantissaEnd = 0;
  std::int64_t scale = 0;
  // The digits as one integer when they make one below 2^53, which a double
  // holds exactly.
  bool exactInteger = true;
  std::uint64_t integer = 0;

  bool found() const { return end > 0; }
};

// Finds the numeral that `text` begins with (after blanks, where they are
// dropped), and where it ends.
ScannedNumeral ScanNumeral(std::string_view text, const NumeralSyntax& syntax = {});

// The double nearest to a numeral that ScanNumeral found in `text`, ties to
// even; plus or minus infinity beyond a double's range, zero below it.
double NumeralValue(const ScannedNumeral& numeral, std::string_view text);

// Reads the numeral that a text begins with, leniently, the way a calculator
// box is read: never fails, and ignores whatever follows the numeral. Blanks
// are dropped wherever they stand; the decimal mark is "." and, where
// `secondMark` is given, that mark too; a text that does not begin with a
// numeral reads as 0.
//
// Examples:  "26.5" -> 26.5   " 1 5" -> 15   "2,5" -> 2   ".5" -> 0.5
//            "5." -> 5   "1e2" -> 100   "1e" -> 1   "1e+" -> 1   "-" -> 0
//            "." -> 0   "abc" -> 0   "&H10" -> 0   "１" (full width) -> 0
//            "9e999" -> infinity   "-9e999" -> -infinity   "9e-999" -> 0
//            with the second mark ",":  "2,5" -> 2.5   "1,2.5" -> 1.2
double ReadNumeral(std::string_view text);
double ReadNumeral(std::string_view text, std::string_view secondMark);

}  // namespace quillomar
