#pragma once

#include <string_view>

namespace quillomar {

// How wide a line of text `height` mm high is taken to be on the sheet
// (mm): a CJK character (U+3000 and up) as wide as the height, any other
// 0.6 of it, a sans-serif face's average. Room is made by it, so it errs
// wide: the few characters past U+3000 that are narrow are rare on a sheet.
double TextWidth(std::string_view utf8, double height);

}  // namespace quillomar
