#include "table/strict_numeral.h"

#include <charconv>
#include <string>

#include "calc/read_numeral.h"

namespace quillomar {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSign(char c) { return c == '+' || c == '-'; }

std::size_t SkipDigits(std::string_view text, std::size_t i) {
  while (i < text.size() && IsDigit(text[i])) ++i;
  return i;
}

}  // namespace

FieldReading ReadStrictNumeral(std::string_view field, bool commaToo, double& value) {
  const std::size_t first = field.find_first_not_of(" \t");
  if (first == std::string_view::npos) return FieldReading::Blank;
  const std::string_view text = field.substr(first, field.find_last_not_of(" \t") + 1 - first);

  std::size_t i = 0;
  if (IsSign(text[i])) ++i;
  const std::size_t wholeEnd = SkipDigits(text, i);
  std::size_t digits = wholeEnd - i;
  i = wholeEnd;
  std::size_t mark = std::string_view::npos;
  if (i < text.size() && (text[i] == '.' || (commaToo && text[i] == ','))) {
    mark = i;
    const std::size_t fractionEnd = SkipDigits(text, i + 1);
    digits += fractionEnd - (i + 1);
    i = fractionEnd;
  }
  if (digits == 0) return FieldReading::NotANumber;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && IsSign(text[i])) ++i;
    const std::size_t exponentEnd = SkipDigits(text, i);
    if (exponentEnd == i) return FieldReading::NotANumber;
    i = exponentEnd;
  }
  if (i != text.size()) return FieldReading::NotANumber;

  const bool negative = text[0] == '-';
  std::string_view magnitude = IsSign(text[0]) ? text.substr(1) : text;
  std::string pointed;
  if (mark != std::string_view::npos && text[mark] == ',') {
    pointed.assign(magnitude);
    pointed[mark - (text.size() - magnitude.size())] = '.';
    magnitude = pointed;
  }
  // from_chars rounds as the window's reader does, which calls it too; past
  // a double's range, and should it stop short, the window's reader decides.
  double read = 0.0;
  const auto [end, failure] = std::from_chars(magnitude.data(), magnitude.data() + magnitude.size(), read);
  if (failure != std::errc() || end != magnitude.data() + magnitude.size()) {
    read = ReadNumeral(magnitude);
  }
  value = negative ? -read : read;
  return FieldReading::Numeral;
}

}  // namespace quillomar
