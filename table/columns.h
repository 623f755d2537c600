#pragma once

#include <array>
#include <optional>
#include <string>
#include <variant>

#include "table/quantity.h"
#include "table/record.h"

namespace quillomar {

// Where each quantity stands in a table, found by the header.
struct Columns {
  std::array<std::optional<std::size_t>, kQuantities> index;
  // The dip column's header is Chinese: the appended headers and the
  // messages are too.
  bool chinese = false;

  std::optional<std::size_t> operator[](Quantity q) const {
    return index[static_cast<std::size_t>(q)];
  }
};

// Two columns of the header that stand for the same quantity, as written.
struct HeaderTwice {
  std::string first;
  std::string second;
};

// The header's value of field `i`, as written but for surrounding blanks.
std::string HeaderName(const Record& header, std::size_t i);

// Finds the columns by their headers, ignoring case and surrounding blanks:
//   dip direction   dip_direction, dip direction, dipdir, 倾向
//   strike          strike, 走向 (right-hand rule)
//   dip             dip, true_dip, 倾角
//   section azimuth section_azimuth, 剖面右端方位, 剖面方位
//   exaggeration    exaggeration, vertical_exaggeration, 竖轴放大倍率
// Other columns are left alone.
std::variant<Columns, HeaderTwice> FindColumns(const Record& header);

}  // namespace quillomar
