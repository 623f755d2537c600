#include "calc/read_numeral.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

namespace quillomar {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSign(char c) { return c == '+' || c == '-'; }

// Walks a text, passing over its blanks.
class Cursor {
 public:
  explicit Cursor(std::string_view text) : rest_(text) { SkipBlanks(); }

  // The next character that is no blank, or NUL at the end.
  char Peek() const { return rest_.empty() ? '\0' : rest_.front(); }

  char Take() {
    const char taken = rest_.front();
    rest_.remove_prefix(1);
    SkipBlanks();
    return taken;
  }

 private:
  void SkipBlanks() {
    while (!rest_.empty() && IsBlank(rest_.front())) rest_.remove_prefix(1);
  }

  std::string_view rest_;
};

// The numeral that a text begins with, without its blanks.
struct Numeral {
  bool negative = false;
  bool hasDigits = false;
  std::string magnitude;  // the digits, the point and the exponent, without the sign
  // Where the first non-zero digit stands, counting the exponent: the number
  // of digits from it to the point, or minus the zeros between the point and
  // it. A non-zero magnitude is at least 1 exactly when this is positive:
  // 2 for "26.5", 0 for ".5", -2 for ".005", 1 for ".5e1".
  std::int64_t leadingPlace = 0;
};

// Far beyond a double's range, and beyond the digits of any text that comes
// here, so that leadingPlace keeps its sign.
constexpr std::int64_t kExponentCap = 1'000'000'000;

void ScanMantissa(Cursor& cursor, Numeral& numeral) {
  bool pointSeen = false;
  bool nonZeroSeen = false;
  while (IsDigit(cursor.Peek()) || (cursor.Peek() == '.' && !pointSeen)) {
    const char c = cursor.Take();
    numeral.magnitude += c;
    if (c == '.') {
      pointSeen = true;
      continue;
    }
    numeral.hasDigits = true;
    nonZeroSeen = nonZeroSeen || c != '0';
    if (nonZeroSeen && !pointSeen) ++numeral.leadingPlace;
    if (!nonZeroSeen && pointSeen) --numeral.leadingPlace;
  }
}

// Adds the exponent, if one follows: E or e, an optional sign and at least
// one digit. Without a digit the letter and the sign are no part of the
// numeral, so the cursor is a copy that moves on only here.
void ScanExponent(Cursor cursor, Numeral& numeral) {
  if (cursor.Peek() != 'e' && cursor.Peek() != 'E') return;
  std::string exponent(1, cursor.Take());
  if (IsSign(cursor.Peek())) exponent += cursor.Take();
  if (!IsDigit(cursor.Peek())) return;
  std::int64_t value = 0;
  while (IsDigit(cursor.Peek())) {
    const char digit = cursor.Take();
    exponent += digit;
    value = std::min(value * 10 + (digit - '0'), kExponentCap);
  }
  numeral.magnitude += exponent;
  numeral.leadingPlace += exponent[1] == '-' ? -value : value;
}

Numeral Scan(std::string_view text) {
  Numeral numeral;
  Cursor cursor(text);
  if (IsSign(cursor.Peek())) numeral.negative = cursor.Take() == '-';
  ScanMantissa(cursor, numeral);
  if (numeral.hasDigits) ScanExponent(cursor, numeral);
  return numeral;
}

}  // namespace

double ReadNumeral(std::string_view text) {
  const Numeral numeral = Scan(text);
  if (!numeral.hasDigits) return 0.0;

  // from_chars rounds correctly, and beyond a double's range reports the
  // numeral out of range without a value.
  double magnitude = 0.0;
  const char* begin = numeral.magnitude.data();
  const char* end = begin + numeral.magnitude.size();
  if (std::from_chars(begin, end, magnitude).ec == std::errc::result_out_of_range) {
    magnitude = numeral.leadingPlace > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return numeral.negative ? -magnitude : magnitude;
}

}  // namespace quillomar
