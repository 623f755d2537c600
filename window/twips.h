#pragma once

#include <QRect>

namespace quillomar {

// Places and sizes of the form are kept in twips, 1440 to the inch. Qt lays
// out in device-independent pixels, 96 to the inch, so a pixel is 15 twips
// and the form scales with the screen's dots per inch.
constexpr int kTwipsPerPixel = 15;

// To the nearest pixel: 2200 twips, 146.67 pixels, become 147. Every place
// and size of the form goes through here, and none is negative.
constexpr int TwipsToPixels(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }

struct TwipsRect {
  int left, top, width, height;

  QRect ToPixels() const {
    return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
  }
};

}  // namespace quillomar
