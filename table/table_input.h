#pragma once

#include <istream>
#include <string>

#include "table/gb18030_decoder.h"

namespace quillomar {

enum class Encoding { Utf8, Utf8WithBom, Gb18030 };

// A table's text as UTF-8, read from a stream a block at a time. The
// encoding is decided from the start: UTF-8 (its byte-order mark, if any,
// left out of the text) when the first 64 KiB are valid UTF-8, else GB18030,
// as a spreadsheet on a Chinese Windows saves its CSV. Bytes of a UTF-8 table
// that are not UTF-8 after that block pass through unchanged.
class TableInput {
 public:
  explicit TableInput(std::istream& in);

  Encoding encoding() const { return encoding_; }

  // Replaces `text` with the next piece of the table's text; false at the
  // end of the table or when the stream fails.
  bool Next(std::string& text);

  // Whether reading stopped on a failure of the stream rather than its end.
  bool failed() const { return failed_; }

 private:
  void ReadBlock(std::string& bytes);

  std::istream& in_;
  Encoding encoding_ = Encoding::Utf8;
  std::string first_;  // the first block, until it is given out
  bool firstPending_ = true;
  bool ended_ = false;
  bool failed_ = false;
  Gb18030Decoder decoder_;
  std::string bytes_;
};

}  // namespace quillomar
