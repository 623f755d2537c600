#include "window/cycle/decimal_mark.h"

#include "calc/read_numeral.h"

namespace quillomar {

double ReadBox(std::string_view text, std::string_view decimalMark) {
  return ReadNumeral(text, decimalMark);
}

}  // namespace quillomar
