#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "table/csv/record.h"
#include "table/csv/table_input.h"

namespace quillomar {

enum class LineEnding { Lf, CrLf, Cr };

// Reads a table as spreadsheets save it, a record at a time: fields
// separated by commas, semicolons or tabs, whichever the header line holds
// most of (a comma where none); a field in double quotes may hold
// separators, line breaks and doubled quotes standing for one. A quote
// elsewhere in a field is an ordinary character. Lines end in LF or CR LF,
// the header's ending being the table's, or in CR alone, as Excel for Mac
// saves a table, where the first line break is a CR without an LF.
class CsvReader {
 public:
  explicit CsvReader(TableInput& input) : input_(input) {}

  // Reads the header, the first of the table's first kHeaderSearchLines
  // lines that `isHeader` (split by the line's own separator), and decides
  // the separator and line ending from it; the lines above it, a
  // spreadsheet's title, place and date or an empty line, are kept in
  // linesAbove(). A first line "sep=;" (or "sep=,", "sep=<tab>", perhaps in
  // quotes), Excel's hint, names the separator of every line after it. Where
  // no line is the header, the first line is taken for it. False when the
  // table holds nothing.
  bool ReadHeader(
      Record& header,
      const std::function<bool(const Record&)>& isHeader = [](const Record&) { return true; });
  static constexpr int kHeaderSearchLines = 20;

  // The lines above the header, as they were read, without their endings.
  const std::vector<std::string>& linesAbove() const { return linesAbove_; }

  // Reads the next record; false at the end of the table. A record longer
  // than kLongestRecord is cut there and marked, and must be the last read.
  bool Read(Record& record);

  // Reads up to rows.size() records into `rows`, each as Read reads it;
  // how many, 0 at the end of the table. The records' texts stay where they
  // are, in the reader's buffer, until the next read: so the records end
  // short of one that the reader would read on past the buffer for, as it
  // would for a record that holds quotes, or of the next after one too
  // long.
  std::size_t ReadSome(std::span<Record> rows);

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
  void DetectCrOnly();
  // The separator that a header line holds most of.
  char MostFrequentSeparator() const;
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
  std::vector<std::string> linesAbove_;
};

}  // namespace quillomar
