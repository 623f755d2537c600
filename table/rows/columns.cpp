/*
 * Finds which column holds which quantity and judges the language of the header. FindColumns makes
 * one pass over the header, matching each field through QuantityOfHeader while two LanguageCounts
 * tally the recognised headers and all of them. The language is settled only after that pass, so a
 * repeated column is noted on the way and returned at the end.
 */
#include "table/rows/columns.h"

#include <algorithm>
#include <string_view>

#include "table/csv/trimmed.h"
#include "table/rows/header_names.h"
#include "unicode/utf8_character.h"

namespace quillomar {
namespace {

// Whether a header holds a CJK ideograph.
bool IsChinese(std::string_view header) {
  while (!header.empty()) {
    const Utf8Character character = FirstUtf8Character(header);
    if (IsCjkIdeograph(character.code)) return true;
    // At least one byte goes each time, so the loop ends even on a character of length 0.
    header.remove_prefix(std::max<std::size_t>(character.length, 1));
  }
  return false;
}

// The headers' language, from how many of them are written in Chinese and
// how many in Latin letters; English where as many are.
struct LanguageCount {
  int chinese = 0;
  int other = 0;

  void Add(std::string_view header) {
    if (IsChinese(header)) {
      ++chinese;
    } else if (!Trimmed(header).empty()) {
      // A blank header counts for neither language.
      ++other;
    }
  }
};

}  // namespace

std::string HeaderName(const Record& header, std::size_t i) {
  return std::string(Trimmed(header.field(i)));
}

bool NamesADip(const Record& line) {
  for (std::size_t i = 0; i < line.size(); ++i) {
    const std::optional<Quantity> quantity = QuantityOfHeader(line.field(i));
    if (quantity == Quantity::TrueDip || quantity == Quantity::Attitude) return true;
  }
  return false;
}

std::variant<Columns, HeaderTwice> FindColumns(const Record& header, bool withSection) {
  Columns columns;
  LanguageCount recognised;
  LanguageCount all;
  std::optional<HeaderTwice> twice;
  for (std::size_t i = 0; i < header.size(); ++i) {
    all.Add(header.field(i));
    const std::optional<Quantity> quantity = QuantityOfHeader(header.field(i));
    // Relies on the order of Quantity: the section's quantities stand from kFirstSectionQuantity
    // on.
    if (!quantity || (!withSection && *quantity >= kFirstSectionQuantity)) continue;
    recognised.Add(header.field(i));
    auto& index = columns.index[static_cast<std::size_t>(*quantity)];
    // Only the first clash is kept, and the first column keeps its index.
    if (index && !twice && *quantity != Quantity::Station)
      twice = HeaderTwice{HeaderName(header, *index), HeaderName(header, i), {}};
    if (!index) index = i;
  }
  // With 2 recognised headers Chinese and 2 not, all headers decide; a tie there too gives
  // English.
  const bool chinese = recognised.chinese != recognised.other
                           ? recognised.chinese > recognised.other
                           : all.chinese > all.other;
  columns.language = chinese ? Language::Chinese : Language::English;
  if (twice) {
    twice->language = columns.language;
    return *twice;
  }
  return columns;
}

}  // namespace quillomar
