#pragma once

#include <string>
#include <string_view>

namespace quillomar {

// What the profile symbol "\", "/" or "-" shows, in words; empty for an empty
// symbol.
std::string_view ProfileSymbolInWords(std::string_view symbol);

// The sentence a screen reader says for a shown result, from the apparent
// dip's display text and the profile symbol: "视倾角 26.57 度，向剖面右端倾斜"
// for "26.57" and "\". UTF-8.
std::string SpokenResult(std::string_view displayText, std::string_view symbol);

}  // namespace quillomar
