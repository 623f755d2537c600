#pragma once
// What the C++ library of Debian's emscripten lacks of C++20 and the table
// program and the section drawing use: std::bit_cast, and std::to_chars of a
// double, with which they write their numbers. Forced into their sources in
// the browser build (-include), so that they are compiled as they are; the
// results are the standard's, so the page writes the very bytes the command
// line does.

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace std {

template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
  return __builtin_bit_cast(To, from);
}

namespace float_chars {

inline to_chars_result Copy(char* first, char* last, const std::string& text) {
  if (text.size() > static_cast<std::size_t>(last - first)) return {last, errc::value_too_large};
  std::memcpy(first, text.data(), text.size());
  return {first + text.size(), errc{}};
}

inline std::string Printed(const char* format, int precision, double value) {
  char buffer[512];
  std::snprintf(buffer, sizeof buffer, format, precision, value);
  return buffer;
}

// `scientific` one unit of its last digit further from zero, as "%.*e"
// writes it: 1.25e+02 gives 1.26e+02, 9.9e+02 gives 1.0e+03.
inline std::string AwayFromZero(std::string scientific) {
  const std::size_t e = scientific.find('e');
  const std::size_t first = scientific[0] == '-' ? 1 : 0;
  for (std::size_t i = e; i-- > first;) {
    if (scientific[i] == '.') continue;
    if (scientific[i] != '9') {
      ++scientific[i];
      return scientific;
    }
    scientific[i] = '0';
  }
  scientific[first] = '1';
  char exponent[8];
  std::snprintf(exponent, sizeof exponent, "%+03d", std::atoi(scientific.c_str() + e + 1) + 1);
  return scientific.substr(0, e + 1) + exponent;
}

inline bool ReadsBack(const std::string& text, double value) {
  return std::strtod(text.c_str(), nullptr) == value;
}

// The shortest digits that read back as `value` (the nearest of that many),
// as "%.*e" writes them: -1.25e+02.
inline std::string ShortestScientific(double value) {
  std::string text;
  for (int precision = 0; precision <= 17; ++precision) {
    text = Printed("%.*e", precision, value);
    if (ReadsBack(text, value)) break;
    // At a power of two the doubles below are twice as close as those above:
    // the nearest digits may fall short below, and the next ones up read back.
    if (std::string up = AwayFromZero(text); ReadsBack(up, value)) return up;
  }
  return text;
}

// The same digits without an exponent: -125. A whole number is written with
// all its digits, as printf writes it, rather than the shortest digits padded
// with zeros: 123456789012345683968, not 123456789012345680000.
inline std::string FixedOf(double value, const std::string& scientific) {
  const std::size_t e = scientific.find('e');
  const bool negative = scientific[0] == '-';
  std::string digits;
  for (std::size_t i = negative ? 1 : 0; i < e; ++i) {
    if (scientific[i] != '.') digits += scientific[i];
  }
  const int exponent = std::atoi(scientific.c_str() + e + 1);
  if (exponent >= 0 && static_cast<std::size_t>(exponent) + 1 >= digits.size()) {
    return Printed("%.*f", 0, value);
  }
  std::string text = negative ? "-" : "";
  if (exponent < 0) {
    text += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  } else {
    text += digits.substr(0, static_cast<std::size_t>(exponent) + 1) + "." +
            digits.substr(static_cast<std::size_t>(exponent) + 1);
  }
  return text;
}

inline std::string NotFinite(double value) {
  if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
  return value < 0 ? "-inf" : "inf";
}

}  // namespace float_chars

// The shortest form that reads back as `value`: fixed unless scientific is
// shorter.
inline to_chars_result to_chars(char* first, char* last, double value) {
  if (!std::isfinite(value)) return float_chars::Copy(first, last, float_chars::NotFinite(value));
  const std::string scientific = float_chars::ShortestScientific(value);
  const std::string fixed = float_chars::FixedOf(value, scientific);
  return float_chars::Copy(first, last, fixed.size() <= scientific.size() ? fixed : scientific);
}

inline to_chars_result to_chars(char* first, char* last, double value, chars_format format) {
  if (!std::isfinite(value)) return float_chars::Copy(first, last, float_chars::NotFinite(value));
  const std::string scientific = float_chars::ShortestScientific(value);
  if (format == chars_format::scientific) return float_chars::Copy(first, last, scientific);
  if (format == chars_format::fixed)
    return float_chars::Copy(first, last, float_chars::FixedOf(value, scientific));
  return to_chars(first, last, value);
}

inline to_chars_result to_chars(char* first, char* last, double value, chars_format format,
                                int precision) {
  if (!std::isfinite(value)) return float_chars::Copy(first, last, float_chars::NotFinite(value));
  const char* printf = format == chars_format::scientific ? "%.*e" : "%.*f";
  return float_chars::Copy(first, last, float_chars::Printed(printf, precision, value));
}

}  // namespace std
