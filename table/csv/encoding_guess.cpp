#include "table/csv/encoding_guess.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "table/csv/record.h"
#include "table/csv/utf8.h"
#include "table/csv/windows1252_decoder.h"

namespace quillomar {
namespace {

bool IsAscii(std::string_view bytes) {
  // Eight bytes at a time, as tables are mostly ASCII.
  std::size_t i = 0;
  for (; i + 8 <= bytes.size(); i += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes.data() + i, sizeof word);
    if ((word & 0x8080808080808080u) != 0) return false;
  }
  return std::all_of(bytes.begin() + static_cast<std::ptrdiff_t>(i), bytes.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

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

}  // namespace

void EncodingSurvey::Add(std::string_view bytes) {
  pending_.append(bytes);
  if (ended_) return;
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
  const auto* p = reinterpret_cast<const unsigned char*>(lines.data());
  const std::size_t n = lines.size();
  EncodingEvidence& e = evidence_;
  // Most pieces of most tables are ASCII throughout: their lines are all
  // there is to count.
  if (IsAscii(lines)) {
    line_ += static_cast<long>(std::count(lines.begin(), lines.end(), '\n'));
    return;
  }
  // Byte by byte, as Windows-1252 reads them.
  long line = line_;
  for (std::size_t i = 0; i < n; ++i) {
    const unsigned char c = p[i];
    if (c < 0x80) {
      if (c == '\n') ++line;
      continue;
    }
    ++e.beyondAscii;
    if (c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D) ++e.noWindows1252;
    const bool besideLetter =
        (i > 0 && IsAsciiLetter(p[i - 1])) || (i + 1 < n && IsAsciiLetter(p[i + 1]));
    if (besideLetter && IsWindows1252Letter(c)) {
      ++e.latinLetters;
      if (line == 1) ++e.headerLatinLetters;
    }
  }
  // As UTF-8.
  line = line_;
  long lastStrayLine = 0;
  for (std::size_t i = 0; i < n;) {
    if (p[i] < 0x80) {
      if (p[i] == '\n') ++line;
      ++i;
      continue;
    }
    const std::size_t length = Utf8CharacterLength(lines.substr(i));
    if (length > 0) {
      e.inUtf8 += length;
      i += length;
      continue;
    }
    if (line != lastStrayLine) {
      if (e.strayLines++ == 0) e.firstStrayLine = line;
      lastStrayLine = line;
    }
    ++i;
  }
  // As GB18030.
  line = line_;
  for (std::size_t i = 0; i < n;) {
    if (p[i] < 0x80) {
      if (p[i] == '\n') ++line;
      ++i;
      continue;
    }
    const std::size_t length = Gb18030Length(p + i, n - i);
    if (length == 0) {
      ++e.noGb18030;
      ++i;
      continue;
    }
    if (length == 2 && p[i] >= 0xA1 && p[i] <= 0xF7 && p[i + 1] >= 0xA1) {
      ++e.chinesePairs;
      if (line == 1) ++e.headerChinesePairs;
    }
    i += length;
  }
  line_ = line;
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
