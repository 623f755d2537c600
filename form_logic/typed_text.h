#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quillomar {

// What an input box does to what is typed into it, the same in the desktop
// window and in the web page. Texts are UTF-16, and a box's length counts
// UTF-16 units, as both Qt and browsers count it.

// `text` with the full-width forms of the characters a numeral is written
// with, as a Chinese input method gives them in full-width mode, turned into
// their ASCII forms: the digits "０" to "９", "．", "＋", "－", "ｅ" and "Ｅ",
// and the ideographic full stop "。", which the full-stop key gives in
// Chinese punctuation mode, becomes ".". Every other character is kept, so
// "２，５" becomes "2，5". One unit stays one unit.
std::u16string AsciiNumeralCharacters(std::u16string text);

// What a box of at most `maxLength` units, holding `length` of which
// `selected` are selected, inserts in place of the selection when `typed`
// arrives (a key, an input method's commit, a paste, a drop): `typed` with
// AsciiNumeralCharacters, cut at its end to what fits, as a box with a
// maximum length cuts it, but never between the two halves of a surrogate
// pair.
//
// Examples, in a box of at most 3 units:
//   holding "1", typed "２５"                -> "25"
//   empty, typed "2500"                      -> "250"
//   holding "100", typed "7"                 -> ""
//   holding "100", all of it selected, "7"   -> "7"
std::u16string TypedInsertion(std::u16string_view typed, std::size_t length, std::size_t selected,
                              std::size_t maxLength);

}  // namespace quillomar
