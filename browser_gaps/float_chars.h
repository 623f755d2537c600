#pragma once
// The texts of std::to_chars of a double as GCC's library writes them: the
// shortest digits that read back, fixed or scientific, and fixed to a number
// of places, correctly rounded from the binary value with ties to even, as
// printf rounds. For the browser build, whose C++ library lacks them.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "browser_gaps/shortest_decimal.h"

namespace quillomar::float_chars {

// The longest text: the fixed form of 5e-324, or of a whole number of 309
// digits, with its sign and point.
inline constexpr int kLongestText = 400;

inline std::to_chars_result Copy(char* first, char* last, const char* text, std::size_t size) {
  if (size > static_cast<std::size_t>(last - first)) return {last, std::errc::value_too_large};
  std::memcpy(first, text, size);
  return {first + size, std::errc{}};
}

// printf's text in `room` bytes, cut short where it would not fit.
inline char* Printed(char* out, std::size_t room, const char* format, int precision, double value) {
  const int size = std::snprintf(out, room, format, precision, value);
  return out + std::min(static_cast<std::size_t>(std::max(size, 0)), room - 1);
}

// The decimal digits of `n`, at least `least` of them, zeros in front.
// A division of 128 bits is a call in WebAssembly: the digits below 10^19
// are taken in 64 bits.
inline char* WriteDigits(char* out, UInt128 n, int least = 1) {
  constexpr std::uint64_t kTenToThe19 = 10'000'000'000'000'000'000u;
  char reversed[40];
  int count = 0;
  for (; n > UINT64_MAX; n /= kTenToThe19) {
    auto low = static_cast<std::uint64_t>(n % kTenToThe19);
    for (int i = 0; i < 19; ++i, low /= 10) reversed[count++] = static_cast<char>('0' + low % 10);
  }
  for (auto rest = static_cast<std::uint64_t>(n); rest != 0 || count < least; rest /= 10) {
    reversed[count++] = static_cast<char>('0' + rest % 10);
  }
  while (count > 0) *out++ = reversed[--count];
  return out;
}

inline char* WriteNotFinite(char* out, double value) {
  const char* text = std::isnan(value) ? (std::signbit(value) ? "-nan" : "nan")
                     : value < 0       ? "-inf"
                                       : "inf";
  const std::size_t size = std::strlen(text);
  std::memcpy(out, text, size);
  return out + size;
}

inline Decimal ShortestOf(double value) {
  return value == 0 ? Decimal{0, 0} : ShortestDecimal(value);
}

inline int DigitCount(std::uint64_t n) {
  int count = 1;
  while (n >= 10) {
    n /= 10;
    ++count;
  }
  return count;
}

// -1.25e+02, the exponent of two digits at least.
inline char* WriteScientific(char* out, bool negative, Decimal decimal) {
  if (negative) *out++ = '-';
  char digits[20];
  const int count = static_cast<int>(WriteDigits(digits, decimal.digits) - digits);
  *out++ = digits[0];
  if (count > 1) {
    *out++ = '.';
    std::memcpy(out, digits + 1, static_cast<std::size_t>(count - 1));
    out += count - 1;
  }
  const int exponent = decimal.exponent + count - 1;
  *out++ = 'e';
  *out++ = exponent < 0 ? '-' : '+';
  return WriteDigits(out, static_cast<unsigned>(exponent < 0 ? -exponent : exponent), 2);
}

// The same digits without an exponent: -125. A whole number is written with
// all its digits, as printf writes it, rather than the shortest digits padded
// with zeros: 123456789012345683968, not 123456789012345680000.
inline char* WriteFixed(char* out, double value, Decimal decimal) {
  if (std::signbit(value)) *out++ = '-';
  const double magnitude = std::fabs(value);
  if (decimal.exponent >= 0) {
    if (magnitude < 0x1p64) return WriteDigits(out, static_cast<std::uint64_t>(magnitude));
    return Printed(out, kLongestText - 1, "%.*f", 0, magnitude);
  }
  char digits[20];
  const int count = static_cast<int>(WriteDigits(digits, decimal.digits) - digits);
  const int whole = count + decimal.exponent;  // digits before the point
  if (whole <= 0) {
    *out++ = '0';
    *out++ = '.';
    std::memset(out, '0', static_cast<std::size_t>(-whole));
    out += -whole;
    std::memcpy(out, digits, static_cast<std::size_t>(count));
    return out + count;
  }
  std::memcpy(out, digits, static_cast<std::size_t>(whole));
  out += whole;
  *out++ = '.';
  std::memcpy(out, digits + whole, static_cast<std::size_t>(count - whole));
  return out + (count - whole);
}

// |value| × 10^places rounded to an integer, ties to even, exactly, where it
// fits in 128 bits: |value| = c × 2^-s with c < 2^53 and places <= 17 keeps
// c × 10^places below 2^110. False where it does not.
inline bool ScaledAndRounded(double value, int places, UInt128& rounded) {
  const Binary binary = BinaryOf(value);
  const int s = -binary.q;  // |value| = c × 2^-s
  if (places < 0 || places > 17 || s < 0) return false;
  UInt128 product = binary.c;
  for (int i = 0; i < places; ++i) product *= 10;
  if (s >= 128) {
    rounded = 0;  // below a half, as product < 2^110 <= 2^(s-1)
    return true;
  }
  rounded = product >> s;
  if (s == 0) return true;
  const UInt128 rest = product - (rounded << s);
  const UInt128 half = static_cast<UInt128>(1) << (s - 1);
  if (rest > half || (rest == half && (rounded & 1) != 0)) ++rounded;
  return true;
}

// -125.50 for places 2.
inline char* WriteFixedPlaces(char* out, std::size_t room, double value, int places) {
  UInt128 rounded;
  if (!ScaledAndRounded(value, places, rounded)) {
    return Printed(out, room, "%.*f", places, value);
  }
  if (std::signbit(value)) *out++ = '-';
  char digits[40];
  const int count = static_cast<int>(WriteDigits(digits, rounded, places + 1) - digits);
  const int whole = count - places;
  std::memcpy(out, digits, static_cast<std::size_t>(whole));
  out += whole;
  if (places == 0) return out;
  *out++ = '.';
  std::memcpy(out, digits + whole, static_cast<std::size_t>(places));
  return out + places;
}

// The shortest form that reads back as `value`: fixed unless scientific is
// shorter.
inline std::to_chars_result ToChars(char* first, char* last, double value) {
  char fixed[kLongestText];
  char scientific[kLongestText];
  if (!std::isfinite(value))
    return Copy(first, last, fixed, static_cast<std::size_t>(WriteNotFinite(fixed, value) - fixed));
  const Decimal decimal = ShortestOf(value);
  const auto fixedSize = static_cast<std::size_t>(WriteFixed(fixed, value, decimal) - fixed);
  const auto scientificSize = static_cast<std::size_t>(
      WriteScientific(scientific, std::signbit(value), decimal) - scientific);
  if (fixedSize <= scientificSize) return Copy(first, last, fixed, fixedSize);
  return Copy(first, last, scientific, scientificSize);
}

inline std::to_chars_result ToChars(char* first, char* last, double value,
                                    std::chars_format format) {
  if (format != std::chars_format::fixed && format != std::chars_format::scientific) {
    return ToChars(first, last, value);
  }
  char text[kLongestText];
  char* end = text;
  if (!std::isfinite(value)) {
    end = WriteNotFinite(text, value);
  } else if (format == std::chars_format::fixed) {
    end = WriteFixed(text, value, ShortestOf(value));
  } else {
    end = WriteScientific(text, std::signbit(value), ShortestOf(value));
  }
  return Copy(first, last, text, static_cast<std::size_t>(end - text));
}

inline std::to_chars_result ToChars(char* first, char* last, double value, std::chars_format format,
                                    int precision) {
  char text[kLongestText + 112];
  char* end = text;
  if (!std::isfinite(value)) {
    end = WriteNotFinite(text, value);
  } else if (format == std::chars_format::scientific) {
    end = Printed(text, sizeof text, "%.*e", precision, value);
  } else {
    end = WriteFixedPlaces(text, sizeof text, value, precision);
  }
  return Copy(first, last, text, static_cast<std::size_t>(end - text));
}

}  // namespace quillomar::float_chars
