#pragma once

#include <QString>

namespace quillomar {

// `text` with the full-width characters of a numeral turned into their ASCII
// forms, as the web page turns them too: "２，５" becomes "2，5"
// (AsciiNumeralCharacters of window/cycle/typed_text.h). One character stays
// one character.
QString AsciiNumeralCharacters(QString text);

}  // namespace quillomar
