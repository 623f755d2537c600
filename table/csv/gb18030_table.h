#pragma once

#include <array>
#include <cstddef>

namespace quillomar::gb18030 {

// The two-byte codes: a lead byte 0x81 to 0xFE and a trail byte 0x40 to 0x7E
// or 0x80 to 0xFE, lead by lead and trail by trail.
inline constexpr std::size_t kTwoByteCodes = 126 * 190;

// The four-byte codes from 81 30 81 30 on that stand for characters of the
// Basic Multilingual Plane; those from 90 30 81 30 on run through the other
// planes in order, and need no table.
inline constexpr std::size_t kFourByteBmpCodes = 39420;

// The code point of each code, 0 where the code stands for none. Generated
// at build time from glibc's iconv, with the 18 characters that GB18030-2022
// moved put in whatever the iconv's age, so the program maps GB18030 the
// same way on every platform.
extern const std::array<char32_t, kTwoByteCodes> kTwoByte;
extern const std::array<char32_t, kFourByteBmpCodes> kFourByteBmp;

}  // namespace quillomar::gb18030
