#pragma once

#include <string_view>

namespace quillomar {

// Reads a text by the rules that calc/read_numeral.h documents, written
// unlike ReadNumeral on purpose so that the two can be compared: the blanks
// are first dropped into a new string, then the numeral's longest valid
// prefix is measured, and strtod reads that prefix.
double ReferenceNumeral(std::string_view text);

}  // namespace quillomar
