#pragma once

#include <string>
#include <string_view>

namespace quillomar {

// Appends the UTF-8 form of the code point `c` (below U+110000, no surrogate).
void AppendUtf8(char32_t c, std::string& text);

// Whether `bytes` is UTF-8 throughout: no stray, overlong or surrogate
// sequence, nothing beyond U+10FFFF. With `mayBeCut`, the bytes may end in
// the middle of a character, as the first block of a longer file does.
bool IsUtf8(std::string_view bytes, bool mayBeCut);

}  // namespace quillomar
