#pragma once

#include <QColor>
#include <QPalette>
#include <cstdint>
#include <optional>

namespace quillomar {

// A colour as the form stores it: with the top bit set, the low byte names a
// system colour, which follows the user's colour scheme; otherwise the low
// three bytes are red, green and blue, red in the lowest byte.
using FormColour = std::uint32_t;

constexpr FormColour kScrollBars = 0x80000000;        // system colour 0
constexpr FormColour kWindowBackground = 0x80000005;  // system colour 5
constexpr FormColour kWindowText = 0x80000008;        // system colour 8
constexpr FormColour kHighlightText = 0x8000000E;     // system colour 14
constexpr FormColour kButtonFace = 0x8000000F;        // system colour 15
constexpr FormColour kButtonText = 0x80000012;        // system colour 18
constexpr FormColour kNavy = 0x00800000;
constexpr FormColour kRed = 0x000000FF;
// The page of the background picture, behind the frame lines: white, and
// under a dark scheme the dark page it is drawn on (DarkPageOf).
constexpr FormColour kBackgroundPage = 0x00FFFFFF;

// The least contrast ratios kept under any scheme: text in a system colour
// as WCAG 2 asks of body text; the form's own red reaches only 4:1 on white,
// so its two fixed text colours and the frame lines keep the 3:1 that WCAG 2
// asks of large text and of graphics.
constexpr double kSystemTextContrast = 4.5;
constexpr double kFixedTextContrast = 3.0;
constexpr double kLineContrast = 3.0;

// The colour that `colour` stands for under the given palette.
QColor ResolveColour(FormColour colour, const QPalette& palette);

// The least contrast a caption in `text` keeps with what lies behind it.
double MinimumTextContrast(FormColour text);

// The colour that the white page of the background picture, and all that the
// form paints to match it, takes under `scheme` where that is a dark one: its
// window background. None under a light scheme, which shows the page white.
std::optional<QColor> DarkPageOf(const QPalette& scheme);

struct ControlColours {
  QColor text;
  QColor background;
};

// `text` on `background` as `scheme` resolves them. Under a light scheme,
// where they contrast by less than `minimum`, the standard light scheme's
// colour takes the place of one system colour, or of both; under a dark one,
// the form is one dark page and the text is moved away from its background
// (ColoursOnDarkPage).
ControlColours ResolveLegibleColours(FormColour text, FormColour background, const QPalette& scheme,
                                     double minimum);

}  // namespace quillomar
