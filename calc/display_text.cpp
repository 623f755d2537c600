#include "calc/display_text.h"

#include <array>
#include <charconv>

namespace quillomar {

std::string DisplayText(double degrees, std::string_view decimalMark) {
  // to_chars rounds the exact binary value, so a tie is a tie only when the
  // double lies exactly halfway, and goes to the even neighbour: 0.125 gives
  // 0.12, while 0.005, stored a trifle above the half, gives 0.01.
  std::array<char, 1 + 309 + 3> written;  // a sign, a finite double's whole digits, ".00"
  const auto end = std::to_chars(written.data(), written.data() + written.size(), degrees,
                                 std::chars_format::fixed, 2)
                       .ptr;
  std::string text(written.data(), end);

  text.erase(text.find_last_not_of('0') + 1);  // "26.50" -> "26.5", "45.00" -> "45."
  if (text.back() == '.') text.pop_back();
  if (text == "-0") text = "0";  // never a signed zero: a factor of "-0" gives -0 degrees
  if (const auto point = text.find('.'); point != std::string::npos) {
    text.replace(point, 1, decimalMark);
  }
  return text;
}

}  // namespace quillomar
