#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "calc/input_quantity.h"
#include "table/rows/language.h"
#include "table/rows/quantity.h"

namespace quillomar {

// A quantity a table's column may hold, the headers it is recognised by and
// how messages call it.
struct QuantityNames {
  Quantity quantity;
  std::string_view english;  // its name in English messages, "dip direction"
  std::string_view chinese;  // its name in Chinese messages, "倾向"
  // The headers it is recognised by, as the help lists them, separated by
  // ", ". They match as HeaderKey says.
  std::string_view headers;
  // The input of the computation it gives, if any; the first quantity that
  // gives an input is the one a table gives it by, and a later one stands in
  // for it (a strike, right-hand rule, for the dip direction).
  std::optional<InputQuantity> input;
  // The option that gives it for every row instead of a column, if any.
  std::string_view option;
};

// Every quantity, one entry each, in the order of Quantity.
std::span<const QuantityNames> RecognisedQuantities();
const QuantityNames& NamesOf(Quantity quantity);

// What a header is matched by: case, blanks, underscores and hyphens do not
// count, nor does a unit in parentheses or brackets after the name.
//   "Dip_Direction", "dip direction", "DIP-DIRECTION"  -> "dipdirection"
//   "倾角(°)", "倾角（°）", "dip (deg)", "Dip [°]"       -> "倾角", "dip"
//   "(deg)"                                           -> "(deg)"
std::string HeaderKey(std::string_view header);

// The quantity a header names, if any.
std::optional<Quantity> QuantityOfHeader(std::string_view header);

// The recognised headers of `quantity` as a message lists them: "dip, true
// dip or 倾角", or in Chinese "dip、true dip 或 倾角".
std::string HeaderChoice(Quantity quantity, Language language);

// The quantity a row gives an input of the computation by: for the dip
// direction the strike, where the table has one, or the dip direction.
Quantity QuantityOfInput(InputQuantity input, bool directionIsStrike);

// The quantity's name in `language`.
std::string_view NameOf(Quantity quantity, Language language);

}  // namespace quillomar
