#pragma once

#include <istream>
#include <string>
#include <vector>

#include "table/csv/gb18030_decoder.h"
#include "table/csv/utf8.h"

namespace quillomar {

enum class Encoding { Utf8, Utf8WithBom, Gb18030 };

// What a file that is to be a table turns out to be, by its first bytes.
enum class TableFormat {
  Text,            // a table, as far as the first bytes tell
  Workbook,        // a zip file of a workbook: .xlsx or .ods
  ZipArchive,      // any other zip file
  LegacyWorkbook,  // an OLE compound file: .xls
  Utf16,           // UTF-16 text, as "Unicode text" is saved
};

// A table's text as UTF-8, read from a stream a block at a time. The
// encoding is UTF-8 (its byte-order mark, if any, left out of the text) when
// a byte-order mark says so or when the bytes are valid UTF-8, else GB18030,
// as a spreadsheet on a Chinese Windows saves its CSV. Where the stream can
// be gone through twice, as a file can, all its bytes decide; otherwise, as
// for a pipe, the first 64 KiB. Bytes that are no character of the encoding
// become U+FFFD, and where they stand is told, so that their row can be
// refused: the text is always valid UTF-8.
class TableInput {
 public:
  explicit TableInput(std::istream& in);

  TableFormat format() const { return format_; }
  Encoding encoding() const { return encoding_; }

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
  bool RestIsUtf8();

  std::istream& in_;
  TableFormat format_ = TableFormat::Text;
  Encoding encoding_ = Encoding::Utf8;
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
