#pragma once

#include <QString>

namespace quillomar {

// `text` with the full-width forms of the characters a numeral is written
// with, as a Chinese input method gives them in full-width mode, turned into
// their ASCII forms: the digits "０" to "９", "．", "＋", "－", "ｅ" and "Ｅ",
// and the ideographic full stop "。", which the full-stop key gives in
// Chinese punctuation mode, becomes ".". Every other character is kept, so
// "２，５" becomes "2，5". One character stays one character.
QString AsciiNumeralCharacters(QString text);

}  // namespace quillomar
