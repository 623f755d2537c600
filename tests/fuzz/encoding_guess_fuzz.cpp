// The fuzz test of the guess of a table's encoding: any bytes, surveyed
// whole and cut in two at a place the first byte chooses. The evidence must
// not depend on the cut, bytes that are UTF-8 throughout must be read as
// UTF-8, and the table's text must be valid UTF-8 in the encoding guessed
// and in each that --encoding can name.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>

#include "table/csv/encoding_guess.h"
#include "table/csv/table_input.h"
#include "table/csv/utf8.h"

namespace {

bool SameEvidence(const quillomar::EncodingEvidence& a, const quillomar::EncodingEvidence& b) {
  return a.beyondAscii == b.beyondAscii && a.inUtf8 == b.inUtf8 &&
         a.strayLines == b.strayLines && a.firstStrayLine == b.firstStrayLine &&
         a.chinesePairs == b.chinesePairs && a.latinLetters == b.latinLetters &&
         a.noGb18030 == b.noGb18030 && a.noWindows1252 == b.noWindows1252 &&
         a.headerChinesePairs == b.headerChinesePairs &&
         a.headerLatinLetters == b.headerLatinLetters;
}

// The whole text of `bytes` read as a table, in `asked` or the guess.
std::string TextOf(const std::string& bytes, std::optional<quillomar::Encoding> asked) {
  std::istringstream in(bytes);
  quillomar::TableInput input(in, asked);
  std::string text;
  for (std::string piece; input.Next(piece);) text += piece;
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::size_t cut = bytes.empty() ? 0 : data[0] % (bytes.size() + 1);

  quillomar::EncodingSurvey whole;
  whole.Add(bytes);
  const quillomar::EncodingEvidence evidence = whole.Finish();
  quillomar::EncodingSurvey inTwo;
  inTwo.Add(bytes.substr(0, cut));
  inTwo.Add(bytes.substr(cut));
  if (!SameEvidence(evidence, inTwo.Finish())) std::abort();
  if (evidence.inUtf8 > evidence.beyondAscii) std::abort();

  const quillomar::EncodingGuess guess = quillomar::GuessEncoding(evidence);
  if (quillomar::IsUtf8(bytes) && guess.encoding != quillomar::Encoding::Utf8) std::abort();
  for (const std::optional<quillomar::Encoding> asked :
       {std::optional<quillomar::Encoding>(), std::optional(quillomar::Encoding::Utf8),
        std::optional(quillomar::Encoding::Gb18030),
        std::optional(quillomar::Encoding::Windows1252)}) {
    if (!quillomar::IsUtf8(TextOf(bytes, asked))) std::abort();
  }
  return 0;
}
