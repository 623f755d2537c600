#pragma once

#include <string>
#include <string_view>

namespace quillomar {

// The text of an input box as the numeral reader is to read it. The reader's
// decimal mark is always "."; where the user's regional mark is another one,
// as the comma of German and French settings is, each such mark in `text`
// becomes a "." as well, so that "60,5" reads as 60.5 where it is written so.
// Under a mark of "." the text is unchanged, and a comma ends the numeral.
//
// Examples, mark ",":  "60,5" -> "60.5"   "60.5" -> "60.5"   "1,2,3" -> "1.2.3"
//          mark ".":  "60,5" -> "60,5"
std::string WithDecimalPoint(std::string text, std::string_view decimalMark);

}  // namespace quillomar
