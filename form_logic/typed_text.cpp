/*
 * Converts typed text unit by unit and fits it to a box. The conversion keeps the length, so
 * cutting before it gives the same result as cutting after.
 */
#include "form_logic/typed_text.h"

namespace quillomar {
namespace {

// The full-width forms block mirrors ASCII 0x21 to 0x7E at this offset.
constexpr char16_t kFullWidthOffset = u'！' - u'!';

char16_t AsciiNumeralCharacter(char16_t c) {
  if (c == u'。') return u'.';
  const bool fullWidthDigit = c >= u'０' && c <= u'９';
  if (fullWidthDigit || c == u'．' || c == u'＋' || c == u'－' || c == u'ｅ' || c == u'Ｅ') {
    // For example, "５" is U+FF15, and less 0xFEE0 it is U+0035, "5".
    return static_cast<char16_t>(c - kFullWidthOffset);
  }
  return c;
}

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }

}  // namespace

std::u16string AsciiNumeralCharacters(std::u16string text) {
  for (char16_t& c : text) c = AsciiNumeralCharacter(c);
  return text;
}

std::u16string TypedInsertion(std::u16string_view typed, std::size_t length, std::size_t selected,
                              std::size_t maxLength) {
  const std::size_t kept = length - selected;
  // The sizes are unsigned, so a plain subtraction would wrap when kept exceeds maxLength.
  const std::size_t room = maxLength > kept ? maxLength - kept : 0;
  std::u16string inserted = AsciiNumeralCharacters(std::u16string(typed.substr(0, room)));
  // Only a cut drops a trailing high surrogate; uncut text keeps it.
  if (inserted.size() < typed.size() && !inserted.empty() && IsHighSurrogate(inserted.back())) {
    inserted.pop_back();
  }
  return inserted;
}

}  // namespace quillomar
