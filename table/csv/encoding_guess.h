#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "table/csv/encoding.h"

namespace quillomar {

// What a table's bytes beyond ASCII say about their encoding, counted over
// the bytes surveyed (all of a file, the start of a pipe).
struct EncodingEvidence {
  std::size_t beyondAscii = 0;  // bytes from 80
  std::size_t inUtf8 = 0;       // of them, those in whole UTF-8 characters
  std::size_t strayLines = 0;   // the lines that hold any of the others
  long firstStrayLine = 0;      // the first of those lines; the header is line 1
  // Byte pairs of GB2312's area (A1 to F7, then A1 to FE), which Chinese
  // text is written in; a Windows-1252 text rarely holds two such letters
  // together.
  std::size_t chinesePairs = 0;
  // Windows-1252 letters beside an ASCII letter, as in "grün" or "naïve",
  // which GB18030 would take as a byte pair with a letter for its trail.
  std::size_t latinLetters = 0;
  std::size_t noGb18030 = 0;      // bytes that begin no GB18030 character
  std::size_t noWindows1252 = 0;  // the five bytes Windows-1252 leaves out
  // The same two counts in the header line alone, which says the
  // language of the table.
  std::size_t headerChinesePairs = 0;
  std::size_t headerLatinLetters = 0;
};

// Counts the evidence of a table's bytes, given a piece at a time as they
// are read; a character split between two pieces is counted whole.
class EncodingSurvey {
 public:
  void Add(std::string_view bytes);
  // Whether the bytes given went past a line longer than any record, beyond
  // which nothing is read: more bytes are not counted.
  bool ended() const { return ended_; }
  // The evidence of the whole lines given so far.
  const EncodingEvidence& evidence() const { return evidence_; }
  // Counts what is kept back of an unfinished line too; then the evidence
  // is all.
  const EncodingEvidence& Finish();

 private:
  void Count(std::string_view lines);

  EncodingEvidence evidence_;
  std::string pending_;  // the start of a line that the next piece goes on with
  long line_ = 1;
  bool ended_ = false;
};

// The encoding a table is read in, and why.
struct EncodingGuess {
  enum class Why {
    Asked,           // --encoding named it
    ByteOrderMark,   // the text begins with UTF-8's byte-order mark
    AsciiOnly,       // no byte beyond ASCII
    AllUtf8,         // every byte beyond ASCII in a UTF-8 character
    MostlyUtf8,      // nearly all: the rest are their rows' errors
    ChineseHeaders,  // the header's byte pairs are GB2312 text
    LatinHeaders,    // the header's bytes are letters in Latin words
    ChinesePairs,    // the text's byte pairs are, more than the bytes are Latin letters
    LatinLetters,    // the other way round
    FewerUnknown,    // neither: the encoding that leaves fewer bytes unread
  };
  Encoding encoding = Encoding::Utf8;
  Why why = Why::AsciiOnly;
  EncodingEvidence evidence;
  bool sampled = false;  // only the first piece of the table was surveyed
};

// Decides the encoding from the evidence: UTF-8 where its characters hold
// at least four in five of the bytes beyond ASCII, else GB18030 or
// Windows-1252 by the header's language, or the text's.
EncodingGuess GuessEncoding(const EncodingEvidence& evidence);

}  // namespace quillomar
