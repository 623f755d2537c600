#pragma once

#include <string>
#include <string_view>

namespace quillomar {

// `field` with the characters that an input method in full-width mode, or a
// word processor, puts among a number's made plain ASCII, as the window's
// boxes take them: the full-width forms U+FF01 to U+FF5E ("４５", "Ｎ", "／")
// become the ASCII characters they mirror, the ideographic full stop "。"
// becomes ".", and the no-break space U+00A0 and the ideographic space U+3000
// become spaces. Every other character is kept. Returns `field` itself when
// nothing changes (no allocation), else `buffer`'s text.
//
//   "４５度" -> "45度"   "Ｎ４５Ｅ" -> "N45E"   "２。５" -> "2.5"
//   "45\u00A0°" -> "45 °"   "\u300045" -> " 45"   "45°" -> "45°" (itself)
std::string_view AsciiTypedCharacters(std::string_view field, std::string& buffer);

}  // namespace quillomar
