#include "table/csv/utf8.h"

#include <cstdint>
#include <cstring>

#include "unicode/utf8_character.h"

namespace quillomar {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

}  // namespace

void AppendUtf8(char32_t c, std::string& text) {
  if (c < 0x80) {
    text += static_cast<char>(c);
  } else if (c < 0x800) {
    text += static_cast<char>(0xC0 | (c >> 6));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    text += static_cast<char>(0xE0 | (c >> 12));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | (c >> 18));
    text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::size_t Utf8CharacterLength(std::string_view bytes) { return FirstUtf8Character(bytes).length; }

constexpr std::uint64_t kHighBits = 0x8080808080808080u;

std::size_t AsciiLength(std::string_view bytes) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t n = bytes.size();
  std::size_t i = 0;
  // Tables are mostly ASCII: 32 bytes at a time, their words ORed together,
  // which the compiler turns into vector instructions; then, as a line of
  // an attitude or of Chinese holds a few characters beyond it, eight bytes
  // at a time up to the first of them.
  for (; i + 32 <= n; i += 32) {
    std::uint64_t words[4];
    std::memcpy(words, p + i, sizeof words);
    if (((words[0] | words[1] | words[2] | words[3]) & kHighBits) != 0) break;
  }
  for (; i + 8 <= n; i += 8) {
    const std::size_t ascii = AsciiInWord(p + i);
    if (ascii < 8) return i + ascii;
  }
  while (i < n && p[i] < 0x80) ++i;
  return i;
}

Utf8Extent MeasureUtf8(std::string_view bytes) {
  for (std::size_t i = AsciiLength(bytes); i < bytes.size(); i += AsciiLength(bytes.substr(i))) {
    const Utf8Character character = FirstUtf8Character(bytes.substr(i));
    if (character.length == 0) return {i, character.cut};
    i += character.length;
  }
  return {bytes.size(), false};
}

bool IsUtf8(std::string_view bytes) { return MeasureUtf8(bytes).valid == bytes.size(); }

void Utf8Cleaner::Clean(std::string& piece, bool last, std::vector<std::size_t>& replaced) {
  if (!pending_.empty()) {
    piece.insert(0, pending_);
    pending_.clear();
  }
  Utf8Extent extent = MeasureUtf8(piece);
  if (extent.valid == piece.size()) return;
  if (extent.cut && !last) {
    pending_.assign(piece, extent.valid);
    piece.resize(extent.valid);
    return;
  }
  std::string text(piece, 0, extent.valid);
  std::string_view rest = std::string_view(piece).substr(extent.valid);
  while (!rest.empty()) {
    if (extent.cut && !last) {
      pending_.assign(rest);
      break;
    }
    // The first byte stands for nothing; what follows it is read again.
    replaced.push_back(text.size());
    text += kReplacement;
    rest.remove_prefix(1);
    extent = MeasureUtf8(rest);
    text.append(rest.substr(0, extent.valid));
    rest.remove_prefix(extent.valid);
  }
  piece = std::move(text);
}

}  // namespace quillomar
