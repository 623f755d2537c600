#include "table/strict_numeral.h"

#include <charconv>
#include <cstdint>
#include <string>

#include "calc/read_numeral.h"
#include "table/trimmed.h"

namespace quillomar {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSign(char c) { return c == '+' || c == '-'; }

// The powers of ten that a double holds exactly.
constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr std::uint64_t kExactIntegers = std::uint64_t{1} << 53;

// A numeral's digits as one integer, and the power of ten it is scaled by.
struct Digits {
  std::uint64_t integer = 0;
  std::int64_t scale = 0;
  std::size_t count = 0;
  bool fits = true;  // `integer` holds every digit, below 2^53

  void Add(char digit) {
    ++count;
    const std::uint64_t next = integer * 10 + static_cast<std::uint64_t>(digit - '0');
    if (next >= kExactIntegers) fits = false;
    if (fits) integer = next;
  }
};

}  // namespace

FieldReading ReadStrictNumeral(std::string_view field, bool commaToo, double& value) {
  const std::string_view text = Trimmed(field);
  if (text.empty()) return FieldReading::Blank;

  Digits digits;
  std::size_t i = 0;
  const bool negative = text[0] == '-';
  if (IsSign(text[0])) ++i;
  const std::size_t magnitudeStart = i;
  for (; i < text.size() && IsDigit(text[i]); ++i) digits.Add(text[i]);
  std::size_t mark = std::string_view::npos;
  if (i < text.size() && (text[i] == '.' || (commaToo && text[i] == ','))) {
    mark = i++;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
      digits.Add(text[i]);
      --digits.scale;
    }
  }
  if (digits.count == 0) return FieldReading::NotANumber;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    const bool negativeExponent = i < text.size() && text[i] == '-';
    if (i < text.size() && IsSign(text[i])) ++i;
    if (i == text.size() || !IsDigit(text[i])) return FieldReading::NotANumber;
    std::int64_t exponent = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
      if (exponent < 100000) exponent = exponent * 10 + (text[i] - '0');
    }
    digits.scale += negativeExponent ? -exponent : exponent;
  }
  if (i != text.size()) return FieldReading::NotANumber;

  // An integer below 2^53 and a power of ten up to 1e22 are both exact, so
  // one multiplication or division rounds correctly: the very double that
  // from_chars, and the window's reader, which rounds correctly too, give.
  // Other numerals go to from_chars itself.
  double read = 0.0;
  if (digits.fits && digits.scale >= -22 && digits.scale <= 22) {
    const auto integer = static_cast<double>(digits.integer);
    read = digits.scale < 0 ? integer / kExactPowersOfTen[-digits.scale]
                            : integer * kExactPowersOfTen[digits.scale];
  } else {
    std::string pointed(text.substr(magnitudeStart));
    if (mark != std::string_view::npos) pointed[mark - magnitudeStart] = '.';
    // Past a double's range, and should it stop short, the window's reader
    // decides.
    const char* end = pointed.data() + pointed.size();
    const auto [stop, failure] = std::from_chars(pointed.data(), end, read);
    if (failure != std::errc() || stop != end) read = ReadNumeral(pointed);
  }
  value = negative ? -read : read;
  return FieldReading::Numeral;
}

}  // namespace quillomar
