#include "table/csv/windows1252_decoder.h"

#include "table/csv/utf8.h"

namespace quillomar {
namespace {

// The characters of bytes 80 to 9F, where the code page differs from
// Latin-1; 0 where it has none. From A0 on, a byte is the code point.
constexpr char32_t kHighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,       // 88
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,  // 98
};

}  // namespace

void DecodeWindows1252(std::string_view bytes, std::string& utf8,
                       std::vector<std::size_t>& replaced) {
  for (const char byte : bytes) {
    const auto c = static_cast<unsigned char>(byte);
    if (c < 0x80) {
      utf8 += byte;
      continue;
    }
    char32_t character = c < 0xA0 ? kHighControls[c - 0x80] : c;
    if (character == 0) {
      replaced.push_back(utf8.size());
      character = 0xFFFD;
    }
    AppendUtf8(character, utf8);
  }
}

bool IsWindows1252Letter(unsigned char c) {
  switch (c) {
    case 0x83:
    case 0x8A:
    case 0x8C:
    case 0x8E:  // ƒ Š Œ Ž
    case 0x9A:
    case 0x9C:
    case 0x9E:
    case 0x9F:  // š œ ž Ÿ
    case 0xAA:
    case 0xB5:
    case 0xBA:  // ª µ º
      return true;
    default:
      // À to ÿ but for × and ÷.
      return c >= 0xC0 && c != 0xD7 && c != 0xF7;
  }
}

}  // namespace quillomar
