#include "calc/read_numeral.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

namespace quillomar {
namespace {

// Every power of ten up to 10^22 is an exact double.
constexpr std::array<double, 23> kExactPowersOfTen{1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// significand x 10^exponent, where one operation gives it correctly rounded:
// a significand of at most 2^53 is an exact double too, so a single
// multiplication or division by an exact power rounds as reading would.
std::optional<double> ExactlyScaled(std::uint64_t significand, long exponent) {
  if (significand > (std::uint64_t{1} << 53) || exponent < -22 || exponent > 22) {
    return std::nullopt;
  }
  const auto value = static_cast<double>(significand);
  const double power = kExactPowersOfTen[static_cast<std::size_t>(std::abs(exponent))];
  return exponent < 0 ? value / power : value * power;
}

// What users type nearly always: up to 15 digits with at most one point among
// them, nothing else. Read in one tight loop, it costs a fraction of the
// general scan; any other text gets no value here.
std::optional<double> ReadPlainDecimal(std::string_view text) {
  constexpr std::size_t kMostDigits = 15;  // 10^15 < 2^53: the significand stays exact
  if (text.empty() || text.size() > kMostDigits + 1) return std::nullopt;
  std::uint64_t significand = 0;
  std::size_t point = text.size();
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned digit = static_cast<unsigned char>(text[i]) - unsigned{'0'};
    if (digit < 10) {
      significand = significand * 10 + digit;
    } else if (text[i] == '.' && point == text.size()) {
      point = i;
    } else {
      return std::nullopt;
    }
  }
  const std::size_t decimals = point < text.size() ? text.size() - 1 - point : 0;
  const std::size_t digits = text.size() - (point < text.size() ? 1 : 0);
  if (digits == 0 || digits > kMostDigits) return std::nullopt;
  return ExactlyScaled(significand, -static_cast<long>(decimals));
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool IsSign(char c) { return c == '+' || c == '-'; }

// The value of an ASCII digit, or 10 or more for any other character.
unsigned DigitValue(char c) { return static_cast<unsigned char>(c) - unsigned{'0'}; }

// Walks a text with its blanks skipped.
class Cursor {
 public:
  explicit Cursor(std::string_view text) : at_(text.data()), end_(text.data() + text.size()) {
    SkipBlanks();
  }
  // The next non-blank character, or NUL at the end.
  char Peek() const { return at_ != end_ ? *at_ : '\0'; }
  void Take() {
    ++at_;
    ++taken_;
    SkipBlanks();
  }
  // How many non-blank characters have been taken.
  std::size_t Taken() const { return taken_; }

 private:
  void SkipBlanks() {
    while (at_ != end_ && IsBlank(*at_)) ++at_;
  }

  const char* at_;
  const char* end_;
  std::size_t taken_ = 0;
};

// The numeral that a text begins with, as significand x 10^exponent.
struct Numeral {
  bool negative = false;
  bool hasDigits = false;
  std::uint64_t significand = 0;  // its first 19 significant digits
  int significantDigits = 0;      // how many of them the significand holds
  bool truncated = false;         // a non-zero digit did not fit
  long exponent = 0;              // saturated far beyond any double's range
  std::size_t length = 0;         // non-blank characters it takes, sign included
};

constexpr int kSignificandDigits = 19;  // the most that always fit in 64 bits
constexpr long kExponentSaturation = 1'000'000;

void ScanMantissa(Cursor& cursor, Numeral& numeral) {
  bool pointSeen = false;
  for (char c = cursor.Peek();; c = cursor.Peek()) {
    const unsigned digit = DigitValue(c);
    if (digit >= 10) {
      if (c != '.' || pointSeen) return;
      pointSeen = true;
      cursor.Take();
      continue;
    }
    cursor.Take();
    numeral.hasDigits = true;
    if (numeral.significantDigits == 0 && digit == 0) {
      if (pointSeen) --numeral.exponent;
    } else if (numeral.significantDigits < kSignificandDigits) {
      numeral.significand = numeral.significand * 10 + digit;
      ++numeral.significantDigits;
      if (pointSeen) --numeral.exponent;
    } else {
      numeral.truncated = numeral.truncated || digit != 0;
      if (!pointSeen) ++numeral.exponent;
    }
  }
}

// Adds the exponent, if one follows: it counts only when digits follow the
// letter and its sign.
void ScanExponent(Cursor& cursor, Numeral& numeral) {
  if (cursor.Peek() != 'e' && cursor.Peek() != 'E') return;
  cursor.Take();
  bool negative = false;
  if (IsSign(cursor.Peek())) {
    negative = cursor.Peek() == '-';
    cursor.Take();
  }
  if (DigitValue(cursor.Peek()) >= 10) return;
  long exponent = 0;
  for (unsigned digit = DigitValue(cursor.Peek()); digit < 10; digit = DigitValue(cursor.Peek())) {
    cursor.Take();
    if (exponent < kExponentSaturation) exponent = exponent * 10 + digit;
  }
  numeral.exponent += negative ? -exponent : exponent;
  numeral.length = cursor.Taken();
}

Numeral Scan(std::string_view text) {
  Numeral numeral;
  Cursor cursor(text);
  if (IsSign(cursor.Peek())) {
    numeral.negative = cursor.Peek() == '-';
    cursor.Take();
  }
  ScanMantissa(cursor, numeral);
  numeral.length = cursor.Taken();
  if (numeral.hasDigits) ScanExponent(cursor, numeral);
  return numeral;
}

// The general case: the standard library's correctly rounded reading of the
// numeral's characters.
double SlowMagnitude(std::string_view text, const Numeral& numeral) {
  std::string characters;
  for (char c : text) {
    if (characters.size() == numeral.length) break;
    if (!IsBlank(c)) characters += c;
  }
  const std::size_t sign = IsSign(characters[0]) ? 1 : 0;
  double magnitude = 0.0;
  const auto parsed =
      std::from_chars(characters.data() + sign, characters.data() + characters.size(), magnitude);
  if (parsed.ec == std::errc::result_out_of_range) {
    // Far above 1 or far below it: the significand's length tells which.
    const bool huge = numeral.significantDigits + numeral.exponent > 0;
    magnitude = huge ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return magnitude;
}

// Any text: signs, blanks, exponents, long numerals and no numeral at all.
// Kept out of line so that the common case pays for none of its registers.
[[gnu::noinline]] double ReadAnyNumeral(std::string_view text) {
  const Numeral numeral = Scan(text);
  if (!numeral.hasDigits) return 0.0;

  double magnitude = 0.0;
  if (numeral.significand != 0) {
    const auto exact =
        numeral.truncated ? std::nullopt : ExactlyScaled(numeral.significand, numeral.exponent);
    magnitude = exact ? *exact : SlowMagnitude(text, numeral);
  }
  return numeral.negative ? -magnitude : magnitude;
}

}  // namespace

double ReadNumeral(std::string_view text) {
  if (const auto plain = ReadPlainDecimal(text)) return *plain;
  return ReadAnyNumeral(text);
}

}  // namespace quillomar
