#include "window/numeral_characters.h"

#include "window/cycle/typed_text.h"

namespace quillomar {

QString AsciiNumeralCharacters(QString text) {
  return QString::fromStdU16String(AsciiNumeralCharacters(text.toStdU16String()));
}

}  // namespace quillomar
