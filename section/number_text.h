#pragma once

#include <string>

namespace quillomar {

// Numbers as the section drawing and the table's section columns write
// them: with the table's decimal mark, '.' or ',', and never as "-0": a
// value that comes out as zero is written without a sign, as a survey
// writes it.

// `value` with exactly `decimals` decimals (0 to 17), rounded from its exact
// binary value, ties to even, as to_chars rounds. Examples: 2.675 with 2
// gives "2.67" (its binary value lies below the half), 0.125 gives "0.12",
// -0.001 gives "0.00", 1e300 with 2 all its 301 digits and ".00".
std::string FixedText(double value, int decimals, char mark = '.');

// The shortest text that reads back as `value`. Examples: 0.1 gives "0.1",
// -0.0 gives "0", 1e300 gives "1e+300".
std::string ShortestText(double value, char mark = '.');

}  // namespace quillomar
