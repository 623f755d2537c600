#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quillomar {

// The most text one record may hold (bytes): far more than any table of
// readings needs, and little enough that an endless line is refused at
// once rather than read until memory runs out.
constexpr std::size_t kLongestRecord = 1024 * 1024;

// One record of a table: its text as it stands and its fields as read.
struct Record {
  // Where a field's value stands: in `raw`, or for a quoted field, whose
  // quotes are undone, in `unquoted`.
  struct Field {
    std::size_t begin;
    std::size_t end;
    bool quoted;
    std::size_t rawEnd;  // where it ends in `raw`, its closing quote included
  };

  // The record's text, without its line ending: in the reader's buffer,
  // until the next record is read, or in `rawStorage`.
  std::string_view raw;
  std::string rawStorage;
  std::string unquoted;  // the quoted fields' values, one after another
  std::vector<Field> fields;
  long line = 0;               // the line it starts on; the header is line 1
  bool quoteUnclosed = false;  // its last field's quote runs to the end of the table
  bool quoteCutByLf = false;   // or, in a table of CR endings, to an LF, which ends a line
  bool undecodable = false;    // it holds bytes that are no character, now U+FFFD
  bool tooLong = false;        // longer than kLongestRecord: cut there, nothing read after it

  std::size_t size() const { return fields.size(); }

  // The value of field `i`; a field beyond the record's last is blank.
  std::string_view field(std::size_t i) const {
    if (i >= fields.size()) return {};
    const Field& f = fields[i];
    return (f.quoted ? std::string_view(unquoted) : raw).substr(f.begin, f.end - f.begin);
  }
};

}  // namespace quillomar
