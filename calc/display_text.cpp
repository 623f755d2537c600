#include "calc/display_text.h"

#include <cmath>
#include <cstdint>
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

// The digits of magnitude * 100 rounded to a whole number, halves to the even
// neighbour, from the magnitude's exact binary value.
std::string HundredthsDigits(double magnitude) {
  if (magnitude == 0) return "0";
  int exponent = 0;
  const double fraction = std::frexp(magnitude, &exponent);  // in [0.5, 1)
  const auto significand = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
  exponent -= 53;  // magnitude == significand * 2^exponent exactly
  if (exponent >= 0) return WholeDigits(significand, exponent) + "00";

  // significand * 100 < 2^60, so that below 2^-61 it rounds to 0 and the
  // shifts stay within 64 bits.
  const int shift = -exponent;
  if (shift > 61) return "0";
  const std::uint64_t scaled = significand * 100;
  std::uint64_t hundredths = scaled >> shift;
  const std::uint64_t remainder = scaled - (hundredths << shift);
  const std::uint64_t half = std::uint64_t{1} << (shift - 1);
  if (remainder > half || (remainder == half && hundredths % 2 == 1)) ++hundredths;
  return std::to_string(hundredths);
}

}  // namespace

std::string DisplayText(double degrees, std::string_view decimalMark) {
  // Rounded from the exact binary value, so a tie is a tie only when the
  // double lies exactly halfway, and goes to the even neighbour: 0.125 gives
  // 0.12, while 0.005, stored a trifle above the half, gives 0.01.
  std::string digits = HundredthsDigits(std::fabs(degrees));
  if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');  // "5" -> "005"
  std::string text = digits.substr(0, digits.size() - 2);
  std::string decimals = digits.substr(digits.size() - 2);
  decimals.erase(decimals.find_last_not_of('0') + 1);  // "50" -> "5", "00" -> ""
  if (!decimals.empty()) text.append(decimalMark).append(decimals);
  // Never a signed zero: a factor of "-0" gives -0 degrees.
  if (std::signbit(degrees) && text != "0") text.insert(0, 1, '-');
  return text;
}

}  // namespace quillomar
