#include "window/numeral_characters.h"

namespace quillomar {
namespace {

// The full-width forms block mirrors ASCII 0x21 to 0x7E at this offset.
constexpr char16_t kFullWidthOffset = u'！' - u'!';

char16_t AsciiNumeralCharacter(char16_t c) {
  if (c == u'。') return u'.';
  const bool fullWidthDigit = c >= u'０' && c <= u'９';
  if (fullWidthDigit || c == u'．' || c == u'＋' || c == u'－' || c == u'ｅ' || c == u'Ｅ') {
    return static_cast<char16_t>(c - kFullWidthOffset);
  }
  return c;
}

}  // namespace

QString AsciiNumeralCharacters(QString text) {
  for (QChar& c : text) c = QChar(AsciiNumeralCharacter(c.unicode()));
  return text;
}

}  // namespace quillomar
