/*
 * Matches each header field, trimmed and lower-cased, against one table of spellings and records
 * its position under the quantity found. A quantity without a column is no error here: its index
 * stays empty.
 */
#include "table/columns.h"

#include <string_view>

#include "table/trimmed.h"

namespace quillomar {
namespace {

struct Name {
  std::string_view text;  // lower case
  Quantity quantity;
  bool chinese;
};

// Each spelling must be listed once: FindColumns doesn't stop at a match, so a repeat would report
// one column as its own duplicate.
constexpr Name kNames[] = {
    {"dip_direction", Quantity::DipDirection, false},
    {"dip direction", Quantity::DipDirection, false},
    {"dipdir", Quantity::DipDirection, false},
    {"倾向", Quantity::DipDirection, true},
    {"strike", Quantity::Strike, false},
    {"走向", Quantity::Strike, true},
    {"dip", Quantity::Dip, false},
    {"true_dip", Quantity::Dip, false},
    {"倾角", Quantity::Dip, true},
    {"section_azimuth", Quantity::SectionAzimuth, false},
    {"剖面右端方位", Quantity::SectionAzimuth, true},
    {"剖面方位", Quantity::SectionAzimuth, true},
    {"exaggeration", Quantity::Exaggeration, false},
    {"vertical_exaggeration", Quantity::Exaggeration, false},
    {"竖轴放大倍率", Quantity::Exaggeration, true},
};

// Only ASCII letters have case among the names.
std::string LowerCase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    // The bytes of UTF-8 Chinese characters lie outside A to Z, so they pass unchanged.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

}  // namespace

std::string HeaderName(const Record& header, std::size_t i) {
  return std::string(Trimmed(header.field(i)));
}

std::variant<Columns, HeaderTwice> FindColumns(const Record& header) {
  Columns columns;
  for (std::size_t i = 0; i < header.size(); ++i) {
    const std::string name = LowerCase(Trimmed(header.field(i)));
    for (const Name& known : kNames) {
      if (name != known.text) continue;
      auto& index = columns.index[static_cast<std::size_t>(known.quantity)];
      // Different spellings clash too: "dip,True_Dip" gives {"dip", "True_Dip"}, in the header's
      // own case.
      if (index) return HeaderTwice{HeaderName(header, *index), HeaderName(header, i)};
      index = i;
      // Only the dip column decides: "走向,dip" leaves this false.
      if (known.quantity == Quantity::Dip) columns.chinese = known.chinese;
    }
  }
  return columns;
}

}  // namespace quillomar
