#include "calc/read_numeral.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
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

// The numeral that a text begins with, without its blanks, as a whole number
// of digits and a power of ten: "26.5e3" is 265 and 2.
struct Numeral {
  bool negative = false;
  std::string digits;
  std::int64_t exponent = 0;
};

// Far beyond a double's range, and beyond the digits of any text that comes
// here, so that moving the point cannot bring a capped exponent back into
// range.
constexpr std::int64_t kExponentCap = 1'000'000'000;

void ScanMantissa(Cursor& cursor, Numeral& numeral) {
  bool pointSeen = false;
  while (IsDigit(cursor.Peek()) || (cursor.Peek() == '.' && !pointSeen)) {
    const char c = cursor.Take();
    if (c == '.') {
      pointSeen = true;
      continue;
    }
    numeral.digits += c;
    if (pointSeen) --numeral.exponent;
  }
}

// Adds the exponent, if one follows: E or e, an optional sign and at least
// one digit. Without a digit the letter and the sign are no part of the
// numeral, so the cursor is a copy that moves on only here.
void ScanExponent(Cursor cursor, Numeral& numeral) {
  if (cursor.Peek() != 'e' && cursor.Peek() != 'E') return;
  cursor.Take();
  const bool negative = IsSign(cursor.Peek()) && cursor.Take() == '-';
  if (!IsDigit(cursor.Peek())) return;
  std::int64_t value = 0;
  while (IsDigit(cursor.Peek())) value = std::min(value * 10 + (cursor.Take() - '0'), kExponentCap);
  numeral.exponent += negative ? -value : value;
}

Numeral Scan(std::string_view text) {
  Numeral numeral;
  Cursor cursor(text);
  if (IsSign(cursor.Peek())) numeral.negative = cursor.Take() == '-';
  ScanMantissa(cursor, numeral);
  if (!numeral.digits.empty()) ScanExponent(cursor, numeral);
  return numeral;
}

}  // namespace

double ReadNumeral(std::string_view text) {
  const Numeral numeral = Scan(text);
  if (numeral.digits.empty()) return 0.0;

  // strtod rounds correctly, gives infinity beyond a double's range and zero
  // below it. Written without a decimal point, the numeral reads the same in
  // every locale.
  const std::string written = numeral.digits + "e" + std::to_string(numeral.exponent);
  const double magnitude = std::strtod(written.c_str(), nullptr);
  return numeral.negative ? -magnitude : magnitude;
}

}  // namespace quillomar
