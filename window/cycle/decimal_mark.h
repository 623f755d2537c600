#pragma once

#include <string_view>

namespace quillomar {

// The value of an input box's text as the window reads it. The numeral
// reader's decimal mark is always "."; where the user's regional mark is
// another one, as the comma of German and French settings is, that mark is a
// decimal mark as well, so that "60,5" reads as 60.5 where it is written so.
// Under a mark of "." a comma ends the numeral.
//
// Examples, mark ",":  "60,5" -> 60.5   "60.5" -> 60.5   "1,2,3" -> 1.2
//          mark ".":  "60,5" -> 60
double ReadBox(std::string_view text, std::string_view decimalMark);

}  // namespace quillomar
