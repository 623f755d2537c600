#include "tests/fuzz/reference_numeral.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>

namespace quillomar {
namespace {

constexpr std::string_view kDigits = "0123456789";

std::string WithoutBlanks(std::string_view text) {
  std::string kept;
  std::remove_copy_if(text.begin(), text.end(), std::back_inserter(kept),
                      [](char c) { return c == ' ' || c == '\t' || c == '\n'; });
  return kept;
}

bool IsSignAt(std::string_view text, std::size_t at) {
  return at < text.size() && (text[at] == '+' || text[at] == '-');
}

// How many ASCII digits follow one another in `text` from `from` on.
std::size_t DigitRunAt(std::string_view text, std::size_t from) {
  return std::min(text.find_first_not_of(kDigits, from), text.size()) - from;
}

// The length of the numeral that `text` begins with, 0 when it begins with
// none.
std::size_t NumeralLength(std::string_view text) {
  std::size_t end = IsSignAt(text, 0) ? 1 : 0;
  const std::size_t wholeDigits = DigitRunAt(text, end);
  end += wholeDigits;
  std::size_t fractionDigits = 0;
  if (end < text.size() && text[end] == '.') {
    fractionDigits = DigitRunAt(text, end + 1);
    end += 1 + fractionDigits;
  }
  if (wholeDigits + fractionDigits == 0) return 0;

  if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
    const std::size_t exponentDigitsAt = end + (IsSignAt(text, end + 1) ? 2 : 1);
    const std::size_t exponentDigits = DigitRunAt(text, exponentDigitsAt);
    if (exponentDigits > 0) end = exponentDigitsAt + exponentDigits;
  }
  return end;
}

}  // namespace

double ReferenceNumeral(std::string_view text) {
  const std::string squeezed = WithoutBlanks(text);
  const std::size_t length = NumeralLength(squeezed);
  if (length == 0) return 0.0;
  // The fuzz program never calls setlocale, so strtod reads in the "C" locale,
  // with "." as its decimal mark. It rounds correctly, gives plus or minus
  // HUGE_VAL (infinity) beyond a double's range and a signed zero below it.
  const std::string numeral = squeezed.substr(0, length);
  return std::strtod(numeral.c_str(), nullptr);
}

}  // namespace quillomar
