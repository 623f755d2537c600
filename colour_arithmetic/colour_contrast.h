#pragma once

namespace quillomar {

// A colour as red, green and blue, 0 to 255 each, in sRGB.
struct Rgb {
  int red, green, blue;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The relative luminance of WCAG 2: 0 for black to 1 for white.
double RelativeLuminance(Rgb colour);

// The contrast ratio of WCAG 2, (L1 + 0.05) / (L2 + 0.05) with L1 the
// lighter of the two luminances: 1 (equal) to 21 (black and white).
double ContrastRatio(Rgb a, Rgb b);

// A colour of a control under the user's colour scheme and under the
// standard light scheme; a fixed colour is the same under both.
struct SchemeColour {
  Rgb user;
  Rgb standard;
};

struct ColourPair {
  Rgb text;
  Rgb background;
};

// The user's colours where they contrast by at least `minimum`; otherwise
// the first pair that does of: the standard text on the user's background,
// the user's text on the standard background, and both standard.
ColourPair LegibleColours(SchemeColour text, SchemeColour background, double minimum);

}  // namespace quillomar
