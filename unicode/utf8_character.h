#pragma once

#include <cstddef>
#include <string_view>

namespace quillomar {

// The UTF-8 character that a text begins with.
struct Utf8Character {
  char32_t code = 0;
  // Its bytes: 1 to 4, or 0 when the text begins with no whole character
  // (a stray, overlong or surrogate sequence, one beyond U+10FFFF, or one
  // the text ends in the middle of).
  std::size_t length = 0;
  // The text ends in the middle of a character that it begins well.
  bool cut = false;
};

// Reads the character at the start of `bytes`, which are not empty. The
// allowed range of the second byte keeps out overlong forms, surrogates and
// code points beyond U+10FFFF.
constexpr Utf8Character FirstUtf8Character(std::string_view bytes) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  const unsigned char c = byte(0);
  if (c < 0x80) return {c, 1, false};
  std::size_t length = 0;
  char32_t code = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (c >= 0xC2 && c <= 0xDF) {
    length = 2;
    code = c & 0x1Fu;
  } else if (c >= 0xE0 && c <= 0xEF) {
    length = 3;
    code = c & 0x0Fu;
    if (c == 0xE0) low = 0xA0;
    if (c == 0xED) high = 0x9F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    length = 4;
    code = c & 0x07u;
    if (c == 0xF0) low = 0x90;
    if (c == 0xF4) high = 0x8F;
  } else {
    return {};
  }
  for (std::size_t k = 1; k < length; ++k) {
    if (k == bytes.size()) return {0, 0, true};
    const unsigned char next = byte(k);
    if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) return {};
    code = (code << 6) | (next & 0x3Fu);
  }
  return {code, length, false};
}

// Whether a character is a CJK ideograph: the Unified Ideographs, U+4E00
// to U+9FFF, and their Extension A, U+3400 to U+4DBF.
constexpr bool IsCjkIdeograph(char32_t code) {
  return (code >= 0x4E00 && code <= 0x9FFF) || (code >= 0x3400 && code <= 0x4DBF);
}

// Whether a terminal shows a character two columns wide: the CJK ideographs,
// the CJK symbols and punctuation (U+3000 to U+303F) and the full-width
// forms (U+FF01 to U+FF60).
constexpr bool IsWide(char32_t code) {
  return IsCjkIdeograph(code) || (code >= 0x3000 && code <= 0x303F) ||
         (code >= 0xFF01 && code <= 0xFF60);
}

}  // namespace quillomar
