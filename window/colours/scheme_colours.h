#pragma once

#include <QPalette>
#include <QWidget>

#include "window/colours/form_colours.h"

namespace quillomar {

// Keeps `control` in its form colours: resolves them against the application
// palette now, and again whenever the palette or the style changes, as a
// colour scheme chosen while the program runs arrives that way. `text` sets
// the palette role `textRole`; `background` sets `backgroundRole` or, where
// that is NoRole, is only what lies behind the control. Where the two would
// contrast by less than `minimumContrast`, the standard light scheme's colour
// stands in (ResolveLegibleColours).
void FollowColourScheme(QWidget* control, QPalette::ColorRole textRole, FormColour text,
                        QPalette::ColorRole backgroundRole, FormColour background,
                        double minimumContrast);

}  // namespace quillomar
