#pragma once

#include "table/csv/record.h"
#include "table/csv/table_input.h"

namespace quillomar {

enum class LineEnding { Lf, CrLf };

// Reads a table as spreadsheets save it, a record at a time: fields
// separated by commas, semicolons or tabs, whichever the header line holds
// most of (a comma where none); a field in double quotes may hold
// separators, line breaks and doubled quotes standing for one. A quote
// elsewhere in a field is an ordinary character. Lines end in LF or CR LF;
// the header's ending is the table's.
class CsvReader {
 public:
  explicit CsvReader(TableInput& input) : input_(input) {}

  // Reads the header and decides the separator and line ending from it;
  // false when the table holds nothing.
  bool ReadHeader(Record& header);

  // Reads the next record; false at the end of the table. A record longer
  // than kLongestRecord is cut there and marked, and must be the last read.
  bool Read(Record& record);

  char separator() const { return separator_; }
  LineEnding lineEnding() const { return lineEnding_; }

  // Whether a record is a blank line: every field blank, as the empty rows
  // of a spreadsheet are saved (",,,,").
  bool IsBlankLine(const Record& record) const;

 private:
  bool ReadRaw(Record& record, bool anySeparator, bool& crLf);
  // Most lines hold no quote and end in the buffer: one search finds them.
  bool ReadPlainLine(Record& record);
  void Split(Record& record) const;
  // Cuts the text read into the record's storage at kLongestRecord, if it
  // is longer; true when it was.
  static bool CutIfTooLong(Record& record);
  bool Refill();
  // Notes in `record` whether the buffer's text from `from` to `to`, which
  // it takes, holds a U+FFFD put in for bytes that are no character.
  void Take(Record& record, std::size_t from, std::size_t to);

  TableInput& input_;
  std::string buffer_;
  std::size_t pos_ = 0;
  std::size_t nextReplaced_ = 0;  // the first of input_.replaced() not yet taken
  long line_ = 1;
  char separator_ = ',';
  LineEnding lineEnding_ = LineEnding::Lf;
  std::size_t separatorCounts_[3] = {0, 0, 0};  // comma, semicolon, tab in the header
};

}  // namespace quillomar
