#include "calc/display_text.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>

namespace quillomar {
namespace {

// A finite double's magnitude as significand x 2^exponent, both exact.
struct Binary {
  std::uint64_t significand;
  int exponent;
};

Binary Decompose(double value) {
  const auto bits = std::bit_cast<std::uint64_t>(value);
  const auto fraction = bits & ((std::uint64_t{1} << 52) - 1);
  const auto biased = static_cast<int>((bits >> 52) & 0x7FF);
  if (biased == 0) return {fraction, -1074};  // subnormal
  return {fraction | (std::uint64_t{1} << 52), biased - 1075};
}

// The magnitude's exact value times 100, rounded to an integer, halves to the
// even neighbour. Working on the exact binary value means a tie is a tie only
// when the double lies exactly halfway: 0.125 gives 12, while 0.005, stored a
// trifle above the half, gives 1. Needs an exponent of at most 0, that is a
// magnitude below 2^53.
std::uint64_t RoundedHundredths(Binary magnitude) {
  const std::uint64_t scaled = magnitude.significand * 100;  // below 2^60
  const int shift = -magnitude.exponent;
  if (shift == 0) return scaled;
  if (shift > 60) return 0;  // below a quarter of a hundredth
  const std::uint64_t whole = scaled >> shift;
  const std::uint64_t rest = scaled & ((std::uint64_t{1} << shift) - 1);
  const std::uint64_t half = std::uint64_t{1} << (shift - 1);
  return whole + ((rest > half || (rest == half && (whole & 1) != 0)) ? 1 : 0);
}

}  // namespace

void AppendDisplayText(double degrees, std::string_view decimalMark, std::string& text) {
  const Binary magnitude = Decompose(degrees);
  if (magnitude.exponent > 0) {
    // From 2^53 up every double is a whole number.
    std::array<char, 330> digits;  // room for the longest finite double
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), degrees,
                                       std::chars_format::fixed);
    text.append(digits.data(), written.ptr);
    return;
  }

  const std::uint64_t hundredths = RoundedHundredths(magnitude);
  std::array<char, 20> whole;  // a sign and the digits of a number below 2^53
  char* end = whole.data();
  if (hundredths != 0 && degrees < 0) *end++ = '-';  // zero is never signed
  end = std::to_chars(end, whole.data() + whole.size(), hundredths / 100).ptr;
  // Character by character: a short text stays in the string's own buffer,
  // and no block copy reads back bytes that are still being stored.
  for (const char* digit = whole.data(); digit != end; ++digit) text.push_back(*digit);

  const auto decimals = static_cast<unsigned>(hundredths % 100);
  if (decimals == 0) return;
  for (char mark : decimalMark) text.push_back(mark);
  text.push_back(static_cast<char>('0' + decimals / 10));
  if (decimals % 10 != 0) text.push_back(static_cast<char>('0' + decimals % 10));
}

}  // namespace quillomar
