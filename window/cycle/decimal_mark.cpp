#include "window/cycle/decimal_mark.h"

namespace quillomar {

std::string WithDecimalPoint(std::string text, std::string_view decimalMark) {
  if (decimalMark.empty() || decimalMark == ".") return text;
  std::string read;
  std::string_view rest(text);
  for (auto at = rest.find(decimalMark); at != std::string_view::npos;
       at = rest.find(decimalMark)) {
    read.append(rest.substr(0, at)).push_back('.');
    rest.remove_prefix(at + decimalMark.size());
  }
  return read.append(rest);
}

}  // namespace quillomar
