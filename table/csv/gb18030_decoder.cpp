#include "table/csv/gb18030_decoder.h"

#include <cstdint>

#include "table/csv/gb18030_table.h"
#include "table/csv/utf8.h"

namespace quillomar {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
// What DecodeOne gives for bytes that stand for no character: beyond
// Unicode, so that it differs from a U+FFFD that the text itself holds.
constexpr char32_t kNoCharacter = 0x110000;

// Where the four-byte codes of the planes beyond the first begin (90 30 81
// 30, counted as the four-byte codes are) and how many there are.
constexpr std::uint32_t kFirstPlaneCode = 189000;
constexpr std::uint32_t kPlaneCodes = 0x100000;

bool IsLead(unsigned char c) { return c >= 0x81 && c <= 0xFE; }
bool IsFourByteDigit(unsigned char c) { return c >= 0x30 && c <= 0x39; }

// The character of a four-byte code, counted from 81 30 81 30.
char32_t FourByteCharacter(std::uint32_t index) {
  if (index < gb18030::kFourByteBmpCodes) {
    const char32_t c = gb18030::kFourByteBmp[index];
    return c == 0 ? kNoCharacter : c;
  }
  if (index >= kFirstPlaneCode && index - kFirstPlaneCode < kPlaneCodes) {
    return 0x10000 + (index - kFirstPlaneCode);
  }
  return kNoCharacter;
}

// Reads the character that `p` (n > 0 bytes, the first not ASCII) begins
// with; returns how many bytes it takes, or 0 when the bytes end before it
// does.
std::size_t DecodeOne(const unsigned char* p, std::size_t n, char32_t& character) {
  character = kNoCharacter;
  if (!IsLead(p[0])) return 1;
  if (n < 2) return 0;
  const unsigned char second = p[1];
  if (IsFourByteDigit(second)) {
    if (n < 4) return 0;
    if (!IsLead(p[2]) || !IsFourByteDigit(p[3])) return 1;
    const std::uint32_t index =
        (((p[0] - 0x81u) * 10 + (second - 0x30u)) * 126 + (p[2] - 0x81u)) * 10 + (p[3] - 0x30u);
    character = FourByteCharacter(index);
    return 4;
  }
  if ((second >= 0x40 && second <= 0x7E) || (second >= 0x80 && second <= 0xFE)) {
    const std::size_t trail = second < 0x80 ? second - 0x40u : second - 0x41u;
    const char32_t c = gb18030::kTwoByte[(p[0] - 0x81u) * 190 + trail];
    if (c != 0) character = c;
    return 2;
  }
  return 1;
}

}  // namespace

void Gb18030Decoder::Decode(std::string_view bytes, std::string& utf8,
                            std::vector<std::size_t>& replaced) {
  if (pending_.empty()) {
    DecodeAll(bytes, utf8, replaced);
    return;
  }
  std::string joined = std::move(pending_);
  pending_.clear();
  joined.append(bytes);
  DecodeAll(joined, utf8, replaced);
}

void Gb18030Decoder::DecodeAll(std::string_view bytes, std::string& utf8,
                               std::vector<std::size_t>& replaced) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t n = bytes.size();
  std::size_t i = 0;
  while (i < n) {
    if (p[i] < 0x80) {
      utf8 += static_cast<char>(p[i++]);
      continue;
    }
    char32_t character = 0;
    const std::size_t used = DecodeOne(p + i, n - i, character);
    if (used == 0) {
      pending_.assign(bytes.substr(i));
      return;
    }
    if (character == kNoCharacter) {
      replaced.push_back(utf8.size());
      character = kReplacement;
    }
    AppendUtf8(character, utf8);
    i += used;
  }
}

void Gb18030Decoder::Finish(std::string& utf8, std::vector<std::size_t>& replaced) {
  // The first byte of an unfinished character stands for nothing; what
  // follows it is read again on its own.
  while (!pending_.empty()) {
    std::string rest = pending_.substr(1);
    pending_.clear();
    replaced.push_back(utf8.size());
    AppendUtf8(kReplacement, utf8);
    DecodeAll(rest, utf8, replaced);
  }
}

}  // namespace quillomar
