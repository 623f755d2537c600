/*
 * Weights linearised sRGB channels into a luminance, then compares luminances to choose a readable
 * text and background pair.
 */
#include "colour_arithmetic/colour_contrast.h"

#include <algorithm>

#include "colour_arithmetic/srgb.h"

namespace quillomar {

double RelativeLuminance(Rgb colour) {
  return 0.2126 * LinearChannel(colour.red) + 0.7152 * LinearChannel(colour.green) +
         0.0722 * LinearChannel(colour.blue);
}

double ContrastRatio(Rgb a, Rgb b) {
  const double la = RelativeLuminance(a);
  const double lb = RelativeLuminance(b);
  // Putting the lighter on top makes argument order irrelevant; 0.05 keeps the divisor above zero
  // for black.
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
  // The last resort, returned without measuring its contrast against `minimum`.
  return {text.standard, background.standard};
}

}  // namespace quillomar
