#include "window/colours/colour_contrast.h"

#include <algorithm>
#include <cmath>

namespace quillomar {
namespace {

// One sRGB channel made linear, with the breakpoint WCAG 2 gives (0.03928;
// sRGB itself says 0.04045, which moves no 8-bit value across it).
double LinearChannel(int value) {
  const double c = value / 255.0;
  return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

double RelativeLuminance(Rgb colour) {
  return 0.2126 * LinearChannel(colour.red) + 0.7152 * LinearChannel(colour.green) +
         0.0722 * LinearChannel(colour.blue);
}

double ContrastRatio(Rgb a, Rgb b) {
  const double la = RelativeLuminance(a);
  const double lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

ColourPair LegibleColours(SchemeColour text, SchemeColour background, double minimum) {
  const ColourPair candidates[] = {
      {text.user, background.user},
      {text.standard, background.user},
      {text.user, background.standard},
  };
  for (const ColourPair& pair : candidates) {
    if (ContrastRatio(pair.text, pair.background) >= minimum) return pair;
  }
  return {text.standard, background.standard};
}

}  // namespace quillomar
