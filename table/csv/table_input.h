#pragma once

#include <istream>
#include <string>
#include <vector>

#include <optional>

#include "table/csv/encoding.h"
#include "table/csv/encoding_guess.h"
#include "table/csv/gb18030_decoder.h"
#include "table/csv/utf8.h"

namespace quillomar {

// What a file that is to be a table turns out to be, by its first bytes.
enum class TableFormat {
  Text,            // a table, as far as the first bytes tell
  Workbook,        // a zip file of a workbook: .xlsx or .ods
  ZipArchive,      // any other zip file
  LegacyWorkbook,  // an OLE compound file: .xls
  Utf16,           // UTF-16 text, as "Unicode text" is saved
};

// A table's text as UTF-8, read from a stream a block at a time. Its
// encoding is the one `asked`, if any; otherwise UTF-8 when a byte-order
// mark says so (the mark left out of the text), else the one its bytes
// support, as GuessEncoding decides: UTF-8, GB18030 as a spreadsheet on a
// Chinese Windows saves its CSV, or Windows-1252 as one on a Western
// Windows does. Where the stream can be gone through twice, as a file can,
// all its bytes decide; otherwise, as for a pipe, the first 64 KiB. Bytes
// that are no character of the encoding become U+FFFD, and where they stand
// is told, so that their row can be refused: the text is always valid UTF-8.
class TableInput {
 public:
  explicit TableInput(std::istream& in, std::optional<Encoding> asked = std::nullopt);

  TableFormat format() const { return format_; }
  Encoding encoding() const { return guess_.encoding; }
  // The encoding and why it was chosen.
  const EncodingGuess& guess() const { return guess_; }

  // Replaces `text` with the next piece of the table's text; false at the
  // end of the table or when the stream fails.
  bool Next(std::string& text);

  // Where in the last piece each U+FFFD stands that was put in for bytes
  // that are no character, in increasing order.
  const std::vector<std::size_t>& replaced() const { return replaced_; }

  // Whether reading stopped on a failure of the stream rather than its end.
  bool failed() const { return failed_; }

 private:
  void ReadBlock(std::string& bytes);
  // Surveys the rest of the stream after the first block.
  void SurveyRest(EncodingSurvey& survey);

  std::istream& in_;
  TableFormat format_ = TableFormat::Text;
  EncodingGuess guess_;
  std::string first_;  // the first block, until it is given out
  bool firstPending_ = true;
  bool ended_ = false;
  bool failed_ = false;
  Gb18030Decoder decoder_;
  Utf8Cleaner cleaner_;
  std::string bytes_;
  std::vector<std::size_t> replaced_;
};

}  // namespace quillomar
