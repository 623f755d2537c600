#include "calc/display_text.h"

#include <array>
#include <charconv>

namespace quillomar {

std::string DisplayText(double degrees, std::string_view decimalMark) {
  // Fixed notation of the exact binary value, so a tie is rounded to even only
  // when the double is exactly halfway: 0.125 gives 0.12, while 0.005, stored
  // a trifle above the half, gives 0.01. Room for the longest finite double.
  std::array<char, 330> buffer{};
  const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), degrees,
                                     std::chars_format::fixed, 2);
  std::string_view fixed(buffer.data(), static_cast<std::size_t>(written.ptr - buffer.data()));

  fixed.remove_suffix(fixed.ends_with("00") ? 3 : fixed.ends_with('0') ? 1 : 0);
  if (fixed == "-0") return "0";

  std::string text(fixed);
  if (const auto point = text.find('.'); point != std::string::npos) {
    text.replace(point, 1, decimalMark);
  }
  return text;
}

}  // namespace quillomar
