#pragma once

#include <array>
#include <optional>
#include <string>
#include <variant>

#include "table/csv/record.h"
#include "table/rows/language.h"
#include "table/rows/quantity.h"

namespace quillomar {

// Where each quantity stands in a table, found by the header, and the
// language the header is written in.
struct Columns {
  std::array<std::optional<std::size_t>, kQuantities> index;
  Language language = Language::English;

  std::optional<std::size_t> operator[](Quantity q) const {
    return index[static_cast<std::size_t>(q)];
  }
};

// Two columns of the header that stand for the same quantity, as written.
struct HeaderTwice {
  std::string first;
  std::string second;
  Language language;
};

// The header's value of field `i`, as written but for surrounding blanks.
std::string HeaderName(const Record& header, std::size_t i);

// Whether a line names a dip or an attitude column, as a table's header
// must: what the lines above it, a sheet's title, place and date, do not.
bool NamesADip(const Record& line);

// Finds the columns by their headers, as QuantityOfHeader recognises them;
// other columns are left alone, and so are the coordinates, elevation and
// station name unless `withSection` (a section line is given). Of two
// station columns the first names the station. The header is Chinese when more of the
// recognised headers are written in Chinese than not, or, where none or as
// many are, when more of all its headers are.
std::variant<Columns, HeaderTwice> FindColumns(const Record& header, bool withSection = false);

}  // namespace quillomar
