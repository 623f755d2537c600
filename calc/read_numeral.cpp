#include "calc/read_numeral.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

namespace quillomar {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSign(char c) { return c == '+' || c == '-'; }

// The text with its blanks dropped; short texts stay in the string's inline
// buffer, so reading a box's text does not touch the heap.
std::string WithoutBlanks(std::string_view text) {
  std::string kept;
  for (char c : text) {
    if (!IsBlank(c)) kept += c;
  }
  return kept;
}

// Moves `at` past a run of digits and returns how many there were.
std::size_t SkipDigits(std::string_view text, std::size_t& at) {
  const std::size_t start = at;
  while (at < text.size() && IsDigit(text[at])) ++at;
  return at - start;
}

// Whether a value that overflowed or underflowed a double lies above 1: the
// mantissa's first significant digit, shifted by the exponent, tells.
bool IsHuge(std::string_view mantissa, std::string_view exponentDigits, bool negativeExponent) {
  const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
  const std::size_t first = mantissa.find_first_of("123456789");
  if (first == std::string_view::npos) return false;
  // Position of the first significant digit relative to the point, plus the
  // exponent, saturated far beyond any double's range.
  constexpr long kSaturation = 1'000'000;
  long exponent = 0;
  for (char c : exponentDigits) {
    if (exponent < kSaturation) exponent = exponent * 10 + (c - '0');
  }
  const long leading = first < point ? static_cast<long>(point - first)
                                     : -static_cast<long>(first - point - 1);
  return leading + (negativeExponent ? -exponent : exponent) > 0;
}

}  // namespace

double ReadNumeral(std::string_view text) {
  const std::string kept = WithoutBlanks(text);
  const std::string_view rest(kept);

  std::size_t at = 0;
  const bool negative = !rest.empty() && rest[0] == '-';
  if (!rest.empty() && IsSign(rest[0])) ++at;

  const std::size_t mantissaStart = at;
  std::size_t digits = SkipDigits(rest, at);
  if (at < rest.size() && rest[at] == '.') {
    ++at;
    digits += SkipDigits(rest, at);
  }
  if (digits == 0) return 0.0;
  const std::string_view mantissa = rest.substr(mantissaStart, at - mantissaStart);

  // An exponent counts only when digits follow the letter and its sign.
  std::string_view exponentDigits;
  bool negativeExponent = false;
  if (at < rest.size() && (rest[at] == 'e' || rest[at] == 'E')) {
    std::size_t after = at + 1;
    if (after < rest.size() && IsSign(rest[after])) negativeExponent = rest[after++] == '-';
    const std::size_t digitsStart = after;
    if (SkipDigits(rest, after) > 0) {
      exponentDigits = rest.substr(digitsStart, after - digitsStart);
      at = after;
    }
  }

  const std::string_view numeral = rest.substr(mantissaStart, at - mantissaStart);
  double magnitude = 0.0;
  const auto parsed = std::from_chars(numeral.data(), numeral.data() + numeral.size(), magnitude);
  if (parsed.ec == std::errc::result_out_of_range) {
    magnitude = IsHuge(mantissa, exponentDigits, negativeExponent)
                    ? std::numeric_limits<double>::infinity()
                    : 0.0;
  }
  return negative ? -magnitude : magnitude;
}

}  // namespace quillomar
