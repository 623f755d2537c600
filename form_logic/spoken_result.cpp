/*
 * Joins the display text and the symbol's wording into one sentence.
 */
#include "form_logic/spoken_result.h"

namespace quillomar {

std::string_view ProfileSymbolInWords(std::string_view symbol) {
  if (symbol == "\\") return "向剖面右端倾斜";
  if (symbol == "/") return "向剖面左端倾斜";
  if (symbol == "-") return "水平";
  // Any other symbol adds no words, so the sentence then ends at "度，".
  return {};
}

std::string SpokenResult(std::string_view displayText, std::string_view symbol) {
  std::string sentence = "视倾角 ";
  sentence += displayText;
  sentence += " 度，";
  sentence += ProfileSymbolInWords(symbol);
  return sentence;
}

}  // namespace quillomar
