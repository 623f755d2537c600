#pragma once

#include <string>
#include <string_view>

#include "table/quantity.h"
#include "table/row_computation.h"

namespace quillomar {

// The messages are in English, or in Chinese for a table whose dip column's
// header is Chinese.
enum class Language { English, Chinese };

// Why a table cannot be used at all.
struct TableProblem {
  enum class Kind {
    Empty,               // nothing in the table
    NoDip,               // no dip column
    NoDirection,         // neither a dip direction nor a strike column
    DirectionAndStrike,  // both: `names` are the two headers
    NoSectionAzimuth,    // neither a column nor the option
    ColumnAndOption,     // `names` is the column's header, `option` the option
    HeaderTwice,         // `names` are the two headers
    BadOption,           // `option` and its text in `names`
  };
  Kind kind;
  std::string names;
  std::string_view option;
};

std::string Describe(const TableProblem& problem, Language language);

// A row's error in words: the column by its header, what is wrong with the
// field `text` and the range allowed.
std::string Describe(const RowError& error, std::string_view header, std::string_view text,
                     Language language);

// "line 7: ", or its Chinese form.
std::string LinePrefix(long line, Language language);

// The option that gives a quantity for every row, and what it allows.
std::string_view OptionOf(Quantity quantity);
std::string_view AllowedRange(Quantity quantity, Language language);

}  // namespace quillomar
