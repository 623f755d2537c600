#pragma once

#include <string_view>

namespace quillomar {

// Reads the numeral that a text begins with, leniently, the way a calculator
// box is read: never fails, and ignores whatever follows the numeral.
//
//  - Spaces, tabs and line feeds are dropped wherever they stand.
//  - A numeral is an optional sign, ASCII digits with at most one "." among,
//    before or after them, and an optional exponent: E or e, an optional sign
//    and digits. An exponent letter not followed by digits ends the numeral.
//  - The decimal mark is always ".", whatever the regional settings.
//  - A text that does not begin with a numeral reads as 0.
//  - A numeral too large for a double reads as plus or minus infinity; one
//    too small reads as zero.
//
// Examples:  "26.5" -> 26.5   " 1 5" -> 15   "2,5" -> 2   ".5" -> 0.5
//            "5." -> 5   "1e2" -> 100   "1e" -> 1   "1e+" -> 1   "-" -> 0
//            "." -> 0   "abc" -> 0   "&H10" -> 0   "１" (full width) -> 0
//            "9e999" -> infinity   "-9e999" -> -infinity   "9e-999" -> 0
double ReadNumeral(std::string_view text);

}  // namespace quillomar
