#include "table/rows/angle_notation.h"

#include <array>
#include <cmath>
#include <string>

#include "calc/read_numeral.h"
#include "table/csv/trimmed.h"
#include "table/rows/typed_characters.h"

namespace quillomar {
namespace {

constexpr std::array<std::string_view, 4> kDegreeSigns{"\xC2\xB0", "\xC2\xBA", "\xCB\x9A",
                                                       "\xE5\xBA\xA6"};  // ° º ˚ 度
constexpr std::array<std::string_view, 4> kMinuteSigns{"\xE2\x80\xB2", "'", "\xE2\x80\x99",
                                                       "\xE5\x88\x86"};  // ′ ' ’ 分
// Two apostrophes before one, so that '' is read whole.
constexpr std::array<std::string_view, 5> kSecondSigns{"\xE2\x80\xB3", "''", "\"", "\xE2\x80\x9D",
                                                       "\xE7\xA7\x92"};  // ″ '' " ” 秒

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::size_t AfterBlanks(std::string_view text, std::size_t at) {
  while (at < text.size() && IsBlank(text[at])) ++at;
  return at;
}

// The length of the sign of `signs` that `text` has at `at`; 0 for none.
template <std::size_t N>
std::size_t SignAt(std::string_view text, std::size_t at,
                   const std::array<std::string_view, N>& signs) {
  // Compared whole only where the first byte agrees: a sign follows a
  // number in few fields.
  if (at >= text.size()) return 0;
  for (const std::string_view sign : signs) {
    if (text[at] == sign.front() && text.substr(at).starts_with(sign)) return sign.size();
  }
  return 0;
}

NumeralSyntax Syntax(bool commaToo) {
  return {false, commaToo ? std::string_view(",") : std::string_view()};
}

bool IsWhole(const ScannedNumeral& numeral, std::string_view text) {
  if (numeral.end != numeral.mantissaEnd) return false;  // an exponent
  for (std::size_t i = numeral.mantissaBegin; i < numeral.mantissaEnd; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
  }
  return true;
}

// Minutes or seconds at `at`, then blanks and one of `signs`: where the
// sign ends, the value and whether it is whole; nothing (end 0) when the
// text does not go on so.
struct Part {
  std::size_t end = 0;
  double value = 0;
  bool whole = false;
};

template <std::size_t N>
Part PartAt(std::string_view text, std::size_t at, bool commaToo,
            const std::array<std::string_view, N>& signs) {
  const std::string_view rest = text.substr(at);
  if (rest.empty() || rest[0] == '+' || rest[0] == '-') return {};
  const ScannedNumeral numeral = ScanNumeral(rest, Syntax(commaToo));
  if (!numeral.found() || numeral.end != numeral.mantissaEnd) return {};
  const std::size_t signAt = AfterBlanks(text, at + numeral.end);
  const std::size_t sign = SignAt(text, signAt, signs);
  if (sign == 0) return {};
  return {signAt + sign, NumeralValue(numeral, rest), IsWhole(numeral, rest)};
}

}  // namespace

ScannedAngle ScanAngle(std::string_view text, bool commaToo) {
  const ScannedNumeral numeral = ScanNumeral(text, Syntax(commaToo));
  if (!numeral.found()) return {};
  ScannedAngle angle;
  angle.degrees = NumeralValue(numeral, text);
  angle.hasSign = text[0] == '+' || text[0] == '-';
  angle.end = numeral.end;
  if (numeral.exactInteger && !numeral.negative && numeral.scale <= 0 && numeral.scale >= -15) {
    angle.units = numeral.integer;
    angle.decimals = static_cast<int>(-numeral.scale);
  }

  const std::size_t signAt = AfterBlanks(text, numeral.end);
  const std::size_t degreeSign = SignAt(text, signAt, kDegreeSigns);
  if (degreeSign == 0) return angle;
  angle.end = signAt + degreeSign;

  const Part minutes = PartAt(text, AfterBlanks(text, angle.end), commaToo, kMinuteSigns);
  if (minutes.end == 0) return angle;
  if (!IsWhole(numeral, text)) return {};
  const Part seconds = PartAt(text, AfterBlanks(text, minutes.end), commaToo, kSecondSigns);
  if (seconds.end != 0 && !minutes.whole) return {};

  // In seconds or minutes the sum of whole parts is an exact integer, so
  // that one division rounds it: 45°30′20″ is the double nearest 163820/3600.
  const double degrees = std::fabs(angle.degrees);
  const double magnitude = seconds.end != 0
                               ? (degrees * 3600 + minutes.value * 60 + seconds.value) / 3600
                               : (degrees * 60 + minutes.value) / 60;
  angle.degrees = numeral.negative ? -magnitude : magnitude;
  angle.end = seconds.end != 0 ? seconds.end : minutes.end;
  angle.sexagesimal = true;
  angle.sixtyOrMore = minutes.value >= 60 || seconds.value >= 60;
  angle.decimals = -1;
  return angle;
}

double WholeDegreesPlus(int whole, int sign, const ScannedAngle& angle) {
  constexpr double kExactIntegers = 9007199254740992.0;  // 2^53
  if (angle.decimals >= 0) {
    double scale = 1;  // 10^decimals, exact up to 10^22
    for (int i = 0; i < angle.decimals; ++i) scale *= 10;
    const double units = static_cast<double>(angle.units);
    const double sum = whole * scale + sign * units;
    if (std::fabs(whole * scale) + units < kExactIntegers) return sum / scale;
  }
  return whole + sign * angle.degrees;
}

AngleOutcome ReadAngleText(std::string_view text, bool commaToo) {
  if (text.empty()) return NotationProblem::Blank;
  const ScannedAngle angle = ScanAngle(text, commaToo);
  if (angle.end == 0 || angle.end != text.size()) return NotationProblem::NotInForm;
  if (angle.sixtyOrMore) return NotationProblem::SixtyOrMore;
  return AngleReading{angle.degrees,
                      angle.sexagesimal ? Notation::DegreesMinutesSeconds : Notation::Number};
}

std::string_view NotationText(std::string_view field, std::string& buffer) {
  return Trimmed(AsciiTypedCharacters(field, buffer));
}

AngleOutcome ReadAngle(std::string_view field, bool commaToo) {
  return ReadPlainFieldOr<AngleOutcome>(
      field, commaToo, [&](std::string_view text) { return ReadAngleText(text, commaToo); });
}

}  // namespace quillomar
