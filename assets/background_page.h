#pragma once

#include <QRgb>

namespace quillomar {

// The background picture, background.jpg, is a page of one colour but for a
// small mark near its foot. The window draws it as that: the page filled with
// its colour, and on it the mark, which draw_assets cuts from the page as
// Qt's JPEG reader decodes it into background_mark.png, placed at the offset
// that file holds. So the window decodes no JPEG at all and keeps the pixels
// of the mark only (some 13 kB), not those of the page (2 MB at 4 bytes a
// pixel). draw_assets checks that no pixel outside the mark differs from the
// page's colour.
constexpr int kPageWidth = 595;  // pixels
constexpr int kPageHeight = 842;
constexpr QRgb kPageColour = 0xFFFFFFFF;  // opaque white

}  // namespace quillomar
