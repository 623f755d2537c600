#include "window/form_colours.h"

namespace quillomar {
namespace {

constexpr FormColour kSystemColourBit = 0x80000000;

// The palette role that plays each system colour's part in a Qt colour
// scheme. Qt has no scroll-bar colour; Midlight is the light grey that the
// usual schemes give it.
QPalette::ColorRole SystemColourRole(int index) {
  switch (index) {
    case 0: return QPalette::Midlight;
    case 5: return QPalette::Base;
    case 8: return QPalette::Text;
    case 14: return QPalette::HighlightedText;
    case 15: return QPalette::Button;
    case 18: return QPalette::ButtonText;
    default: return QPalette::Window;
  }
}

}  // namespace

QColor ResolveColour(FormColour colour, const QPalette& palette) {
  if ((colour & kSystemColourBit) != 0) {
    return palette.color(QPalette::Active, SystemColourRole(static_cast<int>(colour & 0xFF)));
  }
  return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                static_cast<int>((colour >> 16) & 0xFF));
}

}  // namespace quillomar
