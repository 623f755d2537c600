#include "section/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>

namespace quillomar {
namespace {

constexpr int kMostDecimals = 17;

// Room for the largest double written out whole: 309 digits, a sign, the
// mark and the most decimals.
constexpr int kLongestFixed = 309 + 2 + kMostDecimals;

constexpr std::int64_t PowerOfTen(int exponent) {
  std::int64_t power = 1;
  for (int i = 0; i < exponent; ++i) power *= 10;
  return power;
}

// "-0.00" and the like written without their sign.
void DropSignOfZero(std::string& text) {
  if (text.empty() || text[0] != '-') return;
  if (text.find_first_not_of("0.", 1) == std::string::npos) text.erase(0, 1);
}

void PutMark(std::string& text, char mark) {
  if (const auto point = text.find('.'); point != std::string::npos) text[point] = mark;
}

}  // namespace

std::string FixedText(double value, int decimals, char mark) {
  decimals = decimals < 0 ? 0 : decimals > kMostDecimals ? kMostDecimals : decimals;
  char text[kLongestFixed + 1];
  char* end = text;
  const std::int64_t unit = PowerOfTen(decimals);
  // The product is rounded once, by at most |scaled| * 2^-53, so it rounds
  // to the same whole number as the exact product unless it lies that near
  // a half. There (ties too), from 2^50 up and for infinity the general
  // conversion decides; elsewhere the whole number of units is written out,
  // several times faster and with the same digits.
  const double scaled = value * static_cast<double>(unit);
  const double whole = std::round(scaled);
  const double fromHalf = std::abs(std::abs(scaled - whole) - 0.5);
  if (std::abs(scaled) < 0x1p50 && fromHalf > std::abs(scaled) * 0x1p-50) {
    auto units = static_cast<std::int64_t>(whole);
    if (units < 0) *end++ = '-';
    units = units < 0 ? -units : units;
    end = std::to_chars(end, text + sizeof text, units / unit).ptr;
    if (decimals > 0) {
      *end++ = mark;
      for (std::int64_t digit = unit / 10; digit > 0; digit /= 10) {
        *end++ = static_cast<char>('0' + units / digit % 10);
      }
    }
    return std::string(text, end);
  }
  const auto written =
      std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
  std::string result(text, written.ec == std::errc() ? written.ptr : text);
  DropSignOfZero(result);
  PutMark(result, mark);
  return result;
}

std::string ShortestText(double value, char mark) {
  char text[32];  // the longest shortest form, "-2.2250738585072014e-308", and more
  // Adding zero turns -0 into 0 and leaves every other value as it is.
  const auto written = std::to_chars(text, text + sizeof text, value + 0.0);
  std::string result(text, written.ptr);
  PutMark(result, mark);
  return result;
}

}  // namespace quillomar
