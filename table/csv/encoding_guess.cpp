#include "table/csv/encoding_guess.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "table/csv/record.h"
#include "table/csv/utf8.h"
#include "table/csv/windows1252_decoder.h"

namespace quillomar {
namespace {

bool IsAsciiLetter(unsigned char c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; }
bool IsGb18030Lead(unsigned char c) { return c >= 0x81 && c <= 0xFE; }
bool IsFourByteDigit(unsigned char c) { return c >= 0x30 && c <= 0x39; }

// How many bytes the GB18030 character at p[0] (n > 0 bytes, the first not
// ASCII) takes, by the code's shape; 0 when it is none.
std::size_t Gb18030Length(const unsigned char* p, std::size_t n) {
  if (!IsGb18030Lead(p[0]) || n < 2) return 0;
  if (IsFourByteDigit(p[1])) {
    return n >= 4 && IsGb18030Lead(p[2]) && IsFourByteDigit(p[3]) ? 4 : 0;
  }
  return (p[1] >= 0x40 && p[1] <= 0x7E) || (p[1] >= 0x80 && p[1] <= 0xFE) ? 2 : 0;
}

// What the bytes say as Windows-1252 and as GB18030.
struct ByteCounts {
  std::size_t beyondAscii = 0;
  std::size_t latinLetters = 0;
  std::size_t noWindows1252 = 0;
  std::size_t chinesePairs = 0;
  std::size_t noGb18030 = 0;
};

// Counts the byte at p[i], beyond ASCII, as Windows-1252 reads it.
void CountWindows1252(const unsigned char* p, std::size_t n, std::size_t i, ByteCounts& counts) {
  const unsigned char c = p[i];
  ++counts.beyondAscii;
  if (c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D) ++counts.noWindows1252;
  const bool besideLetter =
      (i > 0 && IsAsciiLetter(p[i - 1])) || (i + 1 < n && IsAsciiLetter(p[i + 1]));
  if (besideLetter && IsWindows1252Letter(c)) ++counts.latinLetters;
}

ByteCounts CountBytes(std::string_view bytes) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t n = bytes.size();
  ByteCounts counts;
  if (AsciiLength(bytes) == n) return counts;  // as most tables are
  // In one pass, ASCII eight bytes at a time, or up to the first byte
  // beyond it: GB18030's characters one by one, and each of their bytes
  // beyond ASCII, as Windows-1252 reads it byte by byte.
  for (std::size_t i = 0; i < n;) {
    if (i + 8 <= n) {
      const std::size_t ascii = AsciiInWord(p + i);
      i += ascii;
      if (ascii == 8) continue;
    }
    if (p[i] < 0x80) {
      ++i;
      continue;
    }
    const std::size_t length = Gb18030Length(p + i, n - i);
    const std::size_t taken = length == 0 ? 1 : length;
    for (std::size_t k = i; k < i + taken; ++k) {
      if (p[k] >= 0x80) CountWindows1252(p, n, k, counts);
    }
    if (length == 0) {
      ++counts.noGb18030;
    } else if (length == 2 && p[i] >= 0xA1 && p[i] <= 0xF7 && p[i + 1] >= 0xA1) {
      ++counts.chinesePairs;
    }
    i += taken;
  }
  return counts;
}

// The line feeds in `bytes`, eight bytes at a time: a byte of x = word ^
// "\n\n..." is zero where a line feed stands, and then alone of its word's
// bytes keeps its high bit clear in (x & 0x7F..) + 0x7F.. | x, with no carry
// from one byte into the next.
long LinesIn(std::string_view bytes) {
  constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Fu;
  constexpr std::uint64_t kEachByte = 0x0101010101010101u;
  const char* p = bytes.data();
  const std::size_t n = bytes.size();
  long lines = 0;
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, p + i, sizeof word);
    const std::uint64_t x = word ^ (kEachByte * '\n');
    const std::uint64_t feeds = ~(((x & kLow7) + kLow7) | x) & ~kLow7;
    // One bit at the top of each byte of a line feed, summed into the top byte.
    lines += static_cast<long>(((feeds >> 7) * kEachByte) >> 56);
  }
  return lines + static_cast<long>(std::count(p + i, p + n, '\n'));
}

}  // namespace

void EncodingSurvey::Add(std::string_view bytes) {
  if (ended_) return;
  pending_.append(bytes);
  // No character of the three encodings holds a line feed, so whole lines
  // are counted alone. A line longer than any record ends the survey: the
  // table is read no further than that.
  const std::size_t end = pending_.rfind('\n');
  if (end == std::string::npos && pending_.size() > kLongestRecord) {
    Count(pending_);
    pending_.clear();
    ended_ = true;
    return;
  }
  if (end == std::string::npos) return;
  Count(std::string_view(pending_).substr(0, end + 1));
  pending_.erase(0, end + 1);
}

const EncodingEvidence& EncodingSurvey::Finish() {
  Count(pending_);
  pending_.clear();
  return evidence_;
}

void EncodingSurvey::Count(std::string_view lines) {
  EncodingEvidence& e = evidence_;
  if (line_ == 1) {
    const ByteCounts header = CountBytes(lines.substr(0, lines.find('\n')));
    e.headerChinesePairs += header.chinesePairs;
    e.headerLatinLetters += header.latinLetters;
  }
  const ByteCounts counts = CountBytes(lines);
  e.beyondAscii += counts.beyondAscii;
  e.latinLetters += counts.latinLetters;
  e.noWindows1252 += counts.noWindows1252;
  e.chinesePairs += counts.chinesePairs;
  e.noGb18030 += counts.noGb18030;
  // As UTF-8: the valid stretches are skipped whole, all of it where all is
  // ASCII, and the lines are counted only up to each stray byte.
  std::size_t stray = 0;
  std::size_t counted = 0;  // where the lines are counted up to
  long line = line_;
  long lastStrayLine = 0;
  for (std::size_t i = counts.beyondAscii == 0 ? lines.size() : MeasureUtf8(lines).valid;
       i < lines.size(); i += 1 + MeasureUtf8(lines.substr(i + 1)).valid) {
    ++stray;
    line += LinesIn(lines.substr(counted, i - counted));
    counted = i;
    if (line != lastStrayLine) {
      if (e.strayLines++ == 0) e.firstStrayLine = line;
      lastStrayLine = line;
    }
  }
  e.inUtf8 += counts.beyondAscii - stray;
  line_ = line + LinesIn(lines.substr(counted));
}

EncodingGuess GuessEncoding(const EncodingEvidence& e) {
  using Why = EncodingGuess::Why;
  EncodingGuess guess;
  guess.evidence = e;
  const std::size_t stray = e.beyondAscii - e.inUtf8;
  if (stray == 0) {
    guess.why = e.beyondAscii == 0 ? Why::AsciiOnly : Why::AllUtf8;
    return guess;
  }
  if (e.inUtf8 >= 4 * stray) {
    guess.why = Why::MostlyUtf8;
    return guess;
  }
  const auto choose = [&](bool chinese, Why why) {
    guess.encoding = chinese ? Encoding::Gb18030 : Encoding::Windows1252;
    guess.why = why;
    return guess;
  };
  if (e.headerChinesePairs != e.headerLatinLetters) {
    const bool chinese = e.headerChinesePairs > e.headerLatinLetters;
    return choose(chinese, chinese ? Why::ChineseHeaders : Why::LatinHeaders);
  }
  // A byte that one encoding cannot read counts against it as much as two
  // bytes that the other reads as its own count for that one.
  const long chinese = static_cast<long>(e.chinesePairs) - 2 * static_cast<long>(e.noGb18030);
  const long latin = static_cast<long>(e.latinLetters) - 2 * static_cast<long>(e.noWindows1252);
  if (chinese > latin && e.chinesePairs > 0) return choose(true, Why::ChinesePairs);
  if (latin > chinese && e.latinLetters > 0) return choose(false, Why::LatinLetters);
  // Nothing but what each cannot read tells them apart; of a tie, the
  // Chinese spreadsheet's encoding, as before Windows-1252 was read.
  return choose(e.noGb18030 <= e.noWindows1252, Why::FewerUnknown);
}

}  // namespace quillomar
