#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quillomar {

// One record of a table: its text as it stands and its fields as read.
struct Record {
  std::string raw;                // the record's text, without its line ending
  std::string values;             // the fields' values, quotes undone, one after another
  std::vector<std::size_t> ends;  // where each field's value ends in `values`
  long line = 0;                  // the line it starts on; the header is line 1
  bool quoteUnclosed = false;     // its last field's quote runs to the end of the table

  std::size_t size() const { return ends.size(); }

  // The value of field `i`; a field beyond the record's last is blank.
  std::string_view field(std::size_t i) const {
    if (i >= ends.size()) return {};
    const std::size_t begin = i == 0 ? 0 : ends[i - 1];
    return std::string_view(values).substr(begin, ends[i] - begin);
  }
};

}  // namespace quillomar
