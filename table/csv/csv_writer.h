#pragma once

#include <array>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>

#include "table/csv/csv_reader.h"

namespace quillomar {

// Writes a table a record at a time, in the separator and line ending it was
// read with, through a buffer that goes to the stream in large pieces.
class CsvWriter {
 public:
  CsvWriter(std::ostream& out, char separator, LineEnding lineEnding);

  void WriteByteOrderMark();

  // Writes a record's text as it was read, with blank fields added up to
  // `width` fields, or cut after its first `width` fields, so that the
  // fields `appended`, quoted where they must be, stand in their columns.
  void WriteRecord(const Record& record, std::size_t width,
                   std::initializer_list<std::string_view> appended);

  // Writes a record's text alone, as it was read.
  void WriteLine(const Record& record) { WriteLine(record.raw); }
  // Writes a line's text, without its ending, as it was read.
  void WriteLine(std::string_view text);

  // Sends what is buffered to the stream; false when the stream failed.
  bool Flush();

  // Whether the stream has taken everything so far.
  bool good() const { return static_cast<bool>(out_); }

 private:
  // Where the next `size` bytes go, with room made for them.
  char* Room(std::size_t size);
  // Takes the bytes written up to `end`, and sends them on once there are
  // enough.
  void Written(const char* end);
  // Writes `value` at `out`, quoted where it must be; where it ends.
  char* AppendField(std::string_view value, char* out) const;

  std::ostream& out_;
  char separator_;
  std::string_view lineEnding_;
  std::array<bool, 256> quoted_{};  // the characters a field is quoted for
  // Written a line at a time into its room, not appended a piece at a time:
  // `used_` of its bytes are the text so far.
  std::string buffer_;
  std::size_t used_ = 0;
};

}  // namespace quillomar
