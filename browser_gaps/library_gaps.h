#pragma once
// What the C++ library of Debian's emscripten lacks of C++20 and the table
// program and the section drawing use: std::bit_cast, and std::to_chars of a
// double, with which they write their numbers. Forced into their sources in
// the browser build (-include), so that they are compiled as they are; the
// results are the standard's, so the page writes the very bytes the command
// line does.

#include <charconv>

#include "browser_gaps/float_chars.h"

namespace std {

template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
  return __builtin_bit_cast(To, from);
}

inline to_chars_result to_chars(char* first, char* last, double value) {
  return quillomar::float_chars::ToChars(first, last, value);
}

inline to_chars_result to_chars(char* first, char* last, double value, chars_format format) {
  return quillomar::float_chars::ToChars(first, last, value, format);
}

inline to_chars_result to_chars(char* first, char* last, double value, chars_format format,
                                int precision) {
  return quillomar::float_chars::ToChars(first, last, value, format, precision);
}

}  // namespace std
