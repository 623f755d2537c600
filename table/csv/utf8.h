#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace quillomar {

// Appends the UTF-8 form of the code point `c` (below U+110000, no surrogate).
void AppendUtf8(char32_t c, std::string& text);

// The length of the start of `bytes` that is ASCII.
std::size_t AsciiLength(std::string_view bytes);

// How many of the eight bytes at `p` are ASCII before the first that is
// not; 8 when all are. Here, to be inlined in the loops over every byte.
inline std::size_t AsciiInWord(const unsigned char* p) {
  std::uint64_t word = 0;
  std::memcpy(&word, p, sizeof word);
  const std::uint64_t high = word & 0x8080808080808080u;
  if (high == 0) return 8;
  // The bytes in the order they stand in memory, the first lowest.
  if constexpr (std::endian::native == std::endian::little) {
    return static_cast<std::size_t>(std::countr_zero(high)) / 8;
  } else {
    return static_cast<std::size_t>(std::countl_zero(high)) / 8;
  }
}

// How far `bytes` are UTF-8: the length of the longest start made of whole
// characters (no stray, overlong or surrogate sequence, nothing beyond
// U+10FFFF), and whether what follows is the start of a character that the
// bytes end in the middle of.
struct Utf8Extent {
  std::size_t valid = 0;
  bool cut = false;
};
Utf8Extent MeasureUtf8(std::string_view bytes);

// The length of the UTF-8 character that `bytes`, whose first byte is not
// ASCII, begin with (2 to 4), or 0 when they begin with no whole one.
std::size_t Utf8CharacterLength(std::string_view bytes);

// Whether `bytes` is UTF-8 throughout.
bool IsUtf8(std::string_view bytes);

// Takes UTF-8 text a piece at a time, as it is read, a character split
// between two pieces being finished with the next one; each byte that is no
// part of a character becomes U+FFFD, and where it stands in the text is
// noted.
class Utf8Cleaner {
 public:
  // Replaces `piece` with its text, keeping back the start of a character
  // that the next piece is to finish (none when the piece is the `last`);
  // adds where each U+FFFD put in stands to `replaced`.
  void Clean(std::string& piece, bool last, std::vector<std::size_t>& replaced);

 private:
  std::string pending_;  // at most three bytes of an unfinished character
};

}  // namespace quillomar
