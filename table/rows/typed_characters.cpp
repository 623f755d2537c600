#include "table/rows/typed_characters.h"

namespace quillomar {
namespace {

// The lead bytes of the characters that change: U+00A0, U+3000 and U+3002,
// U+FF01 to U+FF5E.
bool MayChange(unsigned char lead) { return lead == 0xC2 || lead == 0xE3 || lead == 0xEF; }

// The ASCII character that the UTF-8 sequence at the start of `text` becomes,
// and its length; NUL when it is kept.
struct Change {
  char ascii = '\0';
  std::size_t length = 1;
};

Change ChangeAt(std::string_view text) {
  const auto byte = [&](std::size_t i) {
    return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u;
  };
  if (byte(0) == 0xC2 && byte(1) == 0xA0) return {' ', 2};
  if (byte(0) == 0xE3 && byte(1) == 0x80 && byte(2) == 0x80) return {' ', 3};
  if (byte(0) == 0xE3 && byte(1) == 0x80 && byte(2) == 0x82) return {'.', 3};
  // U+FF01 to U+FF3F are EF BC 81 to EF BC BF; U+FF40 to U+FF5E, EF BD 80 to
  // EF BD 9E. The block mirrors ASCII 0x21 to 0x7E.
  if (byte(0) == 0xEF && byte(1) == 0xBC && byte(2) >= 0x81 && byte(2) <= 0xBF) {
    return {static_cast<char>(byte(2) - 0x81 + 0x21), 3};
  }
  if (byte(0) == 0xEF && byte(1) == 0xBD && byte(2) >= 0x80 && byte(2) <= 0x9E) {
    return {static_cast<char>(byte(2) - 0x80 + 0x60), 3};
  }
  return {};
}

}  // namespace

std::string_view AsciiTypedCharacters(std::string_view field, std::string& buffer) {
  std::size_t i = 0;
  while (i < field.size() &&
         !(MayChange(static_cast<unsigned char>(field[i])) && ChangeAt(field.substr(i)).ascii)) {
    ++i;
  }
  if (i == field.size()) return field;
  buffer.assign(field.substr(0, i));
  while (i < field.size()) {
    const Change change = ChangeAt(field.substr(i));
    if (change.ascii != '\0') {
      buffer += change.ascii;
    } else {
      buffer += field[i];
    }
    i += change.length;
  }
  return buffer;
}

}  // namespace quillomar
