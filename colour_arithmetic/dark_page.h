#pragma once

#include <optional>

#include "colour_arithmetic/colour_contrast.h"

namespace quillomar {

// The page of a dark colour scheme: its window background (system colour 5)
// where its window text (system colour 8) is the lighter of the two; none
// for a light scheme.
std::optional<Rgb> DarkPage(Rgb windowBackground, Rgb windowText);

// `colour` with its lightness moved away from `background`'s, towards white
// on a dark background and towards black on a light one, just far enough to
// contrast by `minimum`, keeping its hue and as much of its colourfulness as
// sRGB allows; unchanged where it already contrasts so. Lightness, hue and
// colourfulness are those of the OKLab space, in which equal steps look
// equal, so that navy stays a blue and red a red. Where no lightness
// reaches `minimum`, the white or black that comes closest.
Rgb WithContrast(Rgb colour, Rgb background, double minimum);

// The colours of a control of the form under a dark scheme whose page is
// `page`, from its colours under that scheme and under the standard light
// one. The form is one dark page: a background that the light scheme shows
// white, as the background picture's page is and as the labels are to match
// it, is `page`; any other, such as a box's or a button face, is the
// scheme's own. The scheme's text colour is kept where it contrasts with
// that background as much as under the light scheme, or by 4.5:1 where that
// is more, and by `minimum` at least; otherwise it is moved away from it
// just that far (WithContrast).
ColourPair ColoursOnDarkPage(SchemeColour text, SchemeColour background, Rgb page, double minimum);

// A colour of a picture drawn on a white page, as it is drawn on the dark
// `page` instead: the white of the page becomes `page`, and every other
// colour is lighter than `page` by the contrast ratio by which it was darker
// than white, as far as white allows, keeping its hue. So the picture's
// drawing stands out from the dark page as it did from the white one, and
// the page's own tint fades as a colour darkens.
Rgb OnDarkPage(Rgb colour, Rgb page);

}  // namespace quillomar
