#include "calc/display_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace quillomar {
namespace {

// The decimal digits of significand * 2^exponent, a whole number that may
// have up to 309 digits, by doubling in base 10^9.
std::string WholeDigits(std::uint64_t significand, int exponent) {
  constexpr std::uint32_t kBase = 1'000'000'000;
  std::vector<std::uint32_t> limbs;  // least significant first
  for (; significand != 0; significand /= kBase) {
    limbs.push_back(static_cast<std::uint32_t>(significand % kBase));
  }
  for (int i = 0; i < exponent; ++i) {
    std::uint32_t carry = 0;
    for (std::uint32_t& limb : limbs) {
      const std::uint32_t doubled = limb * 2 + carry;
      carry = doubled >= kBase ? 1 : 0;
      limb = doubled - carry * kBase;
    }
    if (carry != 0) limbs.push_back(carry);
  }
  std::string digits = std::to_string(limbs.back());
  for (auto limb = limbs.rbegin() + 1; limb != limbs.rend(); ++limb) {
    const std::string part = std::to_string(*limb);
    digits.append(9 - part.size(), '0').append(part);
  }
  return digits;
}

// The bits of a finite magnitude > 0: magnitude == significand * 2^exponent
// exactly, the significand below 2^53.
struct Binary {
  std::uint64_t significand;
  int exponent;
};

Binary BinaryOf(double magnitude) {
  // memcpy rather than std::bit_cast, which the browser's C++ library lacks.
  std::uint64_t bits = 0;
  std::memcpy(&bits, &magnitude, sizeof bits);
  const auto biased = static_cast<int>(bits >> 52);  // the sign bit is 0
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  if (biased == 0) return {fraction, -1074};  // subnormal
  return {fraction | (std::uint64_t{1} << 52), biased - 1075};
}

// Magnitude * 100 rounded to a whole number, halves to the even neighbour,
// from the exact binary value of a magnitude below 2^53 (a negative
// exponent).
std::uint64_t Hundredths(Binary binary) {
  // significand * 100 < 2^60, so that below 2^-61 it rounds to 0 and the
  // shifts stay within 64 bits.
  const int shift = -binary.exponent;
  if (shift > 61) return 0;
  const std::uint64_t scaled = binary.significand * 100;
  std::uint64_t hundredths = scaled >> shift;
  const std::uint64_t remainder = scaled - (hundredths << shift);
  const std::uint64_t half = std::uint64_t{1} << (shift - 1);
  // Up or down without a branch, as the rows' values go either way at
  // random, where a branch would be guessed wrong half the time.
  const bool up = (remainder > half) | ((remainder == half) & (hundredths % 2 == 1));
  return hundredths + static_cast<std::uint64_t>(up);
}

// Appends the text of a number of hundredths after `sign`: its whole part,
// then the mark and the decimals but for trailing zeros. Each part is
// written in place and appended whole, as a table writes one for every row.
void AppendHundredthsText(std::string_view sign, std::uint64_t hundredths,
                          std::string_view decimalMark, std::string& text) {
  char whole[24];  // the sign and at most 18 digits: hundredths are below 2^60
  char* wholeEnd = std::copy(sign.begin(), sign.end(), whole);
  wholeEnd = std::to_chars(wholeEnd, whole + sizeof whole, hundredths / 100).ptr;
  text.append(whole, wholeEnd);
  const auto decimals = static_cast<int>(hundredths % 100);
  if (decimals == 0) return;
  const char digits[] = {static_cast<char>('0' + decimals / 10),
                         static_cast<char>('0' + decimals % 10)};
  text.append(decimalMark).append(digits, decimals % 10 == 0 ? 1 : 2);
}

}  // namespace

void AppendDisplayText(double degrees, std::string_view decimalMark, std::string& text) {
  // Rounded from the exact binary value, so a tie is a tie only when the
  // double lies exactly halfway, and goes to the even neighbour: 0.125 gives
  // 0.12, while 0.005, stored a trifle above the half, gives 0.01.
  const double magnitude = std::fabs(degrees);
  if (magnitude == 0) {
    text += '0';
    return;
  }
  // Literal views, whose lengths are known where they are built.
  const std::string_view sign = std::signbit(degrees) ? std::string_view("-") : std::string_view();
  const Binary binary = BinaryOf(magnitude);
  if (binary.exponent >= 0) {
    text.append(sign).append(WholeDigits(binary.significand, binary.exponent));
    return;
  }
  // Never a signed zero: a factor of "-0" gives -0 degrees.
  const std::uint64_t hundredths = Hundredths(binary);
  AppendHundredthsText(hundredths == 0 ? std::string_view() : sign, hundredths, decimalMark, text);
}

std::string DisplayText(double degrees, std::string_view decimalMark) {
  std::string text;
  AppendDisplayText(degrees, decimalMark, text);
  return text;
}

}  // namespace quillomar
