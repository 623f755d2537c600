#pragma once

#include <string>

namespace quillomar {

// What the native window shows once Text2, Text3 and Text4 have been given
// these texts, in this order, with Text1 at its "1", under the regional
// `decimalMark`: the apparent dip's caption, the last error message (empty if
// none) and the last announcement.
struct NativeShown {
  std::string label2, message, announcement;
};

NativeShown NativeResult(const std::string& text2, const std::string& text3, const std::string& text4,
                         const std::string& decimalMark = ".");

// `text` as encodeURIComponent writes it, so that page texts cross a browser's
// remote protocol as ASCII.
std::string UriEncoded(const std::string& text);

}  // namespace quillomar
