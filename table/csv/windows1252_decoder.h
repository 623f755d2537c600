#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quillomar {

// Turns Windows-1252 text, as Excel on a Western Windows saves its "CSV",
// into UTF-8. Each byte is one character; the five bytes the code page
// leaves undefined (81, 8D, 8F, 90, 9D) become U+FFFD, and where each such
// U+FFFD stands in the UTF-8 text is added to `replaced`.
void DecodeWindows1252(std::string_view bytes, std::string& utf8,
                       std::vector<std::size_t>& replaced);

// Whether the byte `c` is a letter in Windows-1252 (é, ß, Œ, ...), as the
// guess of an encoding asks.
bool IsWindows1252Letter(unsigned char c);

}  // namespace quillomar
