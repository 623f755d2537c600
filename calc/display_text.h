#pragma once

#include <string>
#include <string_view>

namespace quillomar {

// An angle in degrees as the window shows it: rounded to two decimals, halves
// to the even neighbour, as plain decimal text with no exponent, no trailing
// zeros, no decimal mark for a whole number and a leading 0 before the mark
// for values below 1: 26.57, 45, 0.1, 0. A value that rounds to zero is
// written "0" whatever its sign. `degrees` must be finite.
std::string DisplayText(double degrees, std::string_view decimalMark);

// The same appended to `text`, for a caller that writes one for each of many
// rows into a string it keeps.
void AppendDisplayText(double degrees, std::string_view decimalMark, std::string& text);

}  // namespace quillomar
