#include "section/text_extent.h"

namespace quillomar {

double TextWidth(std::string_view utf8, double height) {
  double ems = 0.0;
  for (const char c : utf8) {
    const auto byte = static_cast<unsigned char>(c);
    // A continuation byte adds nothing; a lead byte of 0xE3 and up begins
    // a character of U+3000 or beyond.
    if ((byte & 0xC0) == 0x80) continue;
    ems += byte >= 0xE3 ? 1.0 : 0.6;
  }
  return ems * height;
}

}  // namespace quillomar
