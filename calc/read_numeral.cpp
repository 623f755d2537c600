#include "calc/read_numeral.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace quillomar {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSign(char c) { return c == '+' || c == '-'; }

// Walks a text, passing over its blanks where they are dropped.
class Cursor {
 public:
  Cursor(std::string_view text, bool skipBlanks) : text_(text), skipBlanks_(skipBlanks) {
    SkipBlanks();
  }

  // The next character, or NUL at the end.
  char Peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }
  bool LooksAt(std::string_view word) const {
    return !word.empty() && text_.substr(at_).starts_with(word);
  }

  char Take() { return TakeMany(1); }
  char TakeMany(std::size_t n) {
    const char first = text_[at_];
    at_ += n;
    afterTaken_ = at_;
    SkipBlanks();
    return first;
  }

  std::size_t position() const { return at_; }
  // Just after the last character taken.
  std::size_t afterTaken() const { return afterTaken_; }

 private:
  void SkipBlanks() {
    while (skipBlanks_ && at_ < text_.size() && IsBlank(text_[at_])) ++at_;
  }

  std::string_view text_;
  bool skipBlanks_;
  std::size_t at_ = 0;
  std::size_t afterTaken_ = 0;
};

// Far beyond a double's range, and beyond the digits of any text that comes
// here, so that moving the point cannot bring a capped exponent back into
// range.
constexpr std::int64_t kExponentCap = 1'000'000'000;

constexpr std::uint64_t kExactIntegers = std::uint64_t{1} << 53;

// The powers of ten that a double holds exactly.
constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr std::int64_t kExactPowers = 22;

void AddDigit(ScannedNumeral& numeral, char digit) {
  const std::uint64_t next = numeral.integer * 10 + static_cast<std::uint64_t>(digit - '0');
  if (next >= kExactIntegers) numeral.exactInteger = false;
  if (numeral.exactInteger) numeral.integer = next;
}

// Adds the exponent, if one follows: E or e, an optional sign and at least
// one digit. Without a digit the letter and the sign are no part of the
// numeral, so the cursor is a copy that counts only when digits follow.
void ScanExponent(Cursor cursor, ScannedNumeral& numeral) {
  if (cursor.Peek() != 'e' && cursor.Peek() != 'E') return;
  cursor.Take();
  const bool negative = IsSign(cursor.Peek()) && cursor.Take() == '-';
  if (!IsDigit(cursor.Peek())) return;
  std::int64_t value = 0;
  while (IsDigit(cursor.Peek())) value = std::min(value * 10 + (cursor.Take() - '0'), kExponentCap);
  numeral.scale += negative ? -value : value;
  numeral.end = cursor.afterTaken();
}

// The numeral at the start of a text that is nothing else, or that goes on
// with a character that cannot carry it on (a letter but E, a degree sign):
// up to 15 digits with at most one point among, before or after them, as
// most fields are ("205.8", "45", "30SE"). What the loop below finds in it,
// in one pass with no cursor; false for any other text.
bool ScanPlainNumeral(std::string_view text, const NumeralSyntax& syntax, ScannedNumeral& numeral) {
  std::uint64_t integer = 0;
  std::size_t point = std::string_view::npos;
  std::size_t i = 0;
  for (; i < text.size(); ++i) {
    // Past 19 digits the integer wraps round, and is not taken.
    const auto digit = static_cast<unsigned>(static_cast<unsigned char>(text[i])) - '0';
    if (digit < 10) {
      integer = integer * 10 + digit;
    } else if (text[i] == '.' && point == std::string_view::npos) {
      point = i;
    } else {
      break;
    }
  }
  const std::size_t digits = point == std::string_view::npos ? i : i - 1;
  if (digits == 0 || digits > 15) return false;  // beyond 2^53, perhaps
  // What might carry the numeral on: an exponent, a blank, which may be
  // dropped, a second point or the second mark.
  if (i < text.size()) {
    const char next = text[i];
    if (next == 'e' || next == 'E' || IsBlank(next) || next == '.' ||
        (!syntax.secondMark.empty() && text.substr(i).starts_with(syntax.secondMark))) {
      return false;
    }
  }
  numeral.end = i;
  numeral.mantissaEnd = i;
  numeral.integer = integer;
  numeral.scale = point == std::string_view::npos ? 0 : -static_cast<std::int64_t>(i - point - 1);
  return true;
}

}  // namespace

// Whether a numeral may begin with `c`: a blank where blanks are dropped, a
// sign, a digit or a mark. A field in a notation begins with a letter more
// often than not ("N45E"), which no numeral does.
bool MayBegin(char c, const NumeralSyntax& syntax) {
  return (syntax.blanksInside && IsBlank(c)) || IsSign(c) || IsDigit(c) || c == '.' ||
         (!syntax.secondMark.empty() && c == syntax.secondMark.front());
}

ScannedNumeral ScanNumeral(std::string_view text, const NumeralSyntax& syntax) {
  ScannedNumeral numeral;
  if (ScanPlainNumeral(text, syntax, numeral)) return numeral;
  if (text.empty() || !MayBegin(text.front(), syntax)) return ScannedNumeral{};
  Cursor cursor(text, syntax.blanksInside);
  if (IsSign(cursor.Peek())) numeral.negative = cursor.Take() == '-';
  numeral.mantissaBegin = cursor.position();
  const std::string_view secondMark = syntax.secondMark == "." ? "" : syntax.secondMark;
  bool markSeen = false;
  bool anyDigit = false;
  while (true) {
    if (IsDigit(cursor.Peek())) {
      AddDigit(numeral, cursor.Take());
      anyDigit = true;
      if (markSeen) --numeral.scale;
    } else if (!markSeen && cursor.Peek() == '.') {
      cursor.Take();
      markSeen = true;
    } else if (!markSeen && cursor.LooksAt(secondMark)) {
      cursor.TakeMany(secondMark.size());
      markSeen = true;
    } else {
      break;
    }
  }
  if (!anyDigit) return ScannedNumeral{};
  numeral.mantissaEnd = cursor.afterTaken();
  numeral.end = numeral.mantissaEnd;
  ScanExponent(cursor, numeral);
  return numeral;
}

double NumeralValue(const ScannedNumeral& numeral, std::string_view text) {
  double magnitude = 0.0;
  if (numeral.exactInteger && numeral.scale >= -kExactPowers && numeral.scale <= kExactPowers) {
    // The integer and the power of ten are both exact, so one division or
    // multiplication rounds correctly, as strtod does, and much faster.
    const auto integer = static_cast<double>(numeral.integer);
    magnitude = numeral.scale < 0 ? integer / kExactPowersOfTen[-numeral.scale]
                                  : integer * kExactPowersOfTen[numeral.scale];
  } else {
    // strtod rounds correctly, gives infinity beyond a double's range and
    // zero below it. Written without a decimal point, the numeral reads the
    // same in every locale.
    std::string written;
    for (const char c :
         text.substr(numeral.mantissaBegin, numeral.mantissaEnd - numeral.mantissaBegin)) {
      if (IsDigit(c)) written += c;
    }
    written += "e" + std::to_string(numeral.scale);
    magnitude = std::strtod(written.c_str(), nullptr);
  }
  return numeral.negative ? -magnitude : magnitude;
}

double ReadNumeral(std::string_view text) { return ReadNumeral(text, {}); }

double ReadNumeral(std::string_view text, std::string_view secondMark) {
  const ScannedNumeral numeral = ScanNumeral(text, {true, secondMark});
  return numeral.found() ? NumeralValue(numeral, text) : 0.0;
}

}  // namespace quillomar
