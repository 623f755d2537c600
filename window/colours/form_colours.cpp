#include "window/colours/form_colours.h"

#include <QStyle>
#include <QStyleFactory>
#include <memory>

#include "colour_arithmetic/colour_contrast.h"
#include "colour_arithmetic/dark_page.h"

namespace quillomar {
namespace {

constexpr FormColour kSystemColourBit = 0x80000000;

bool IsSystemColour(FormColour colour) { return (colour & kSystemColourBit) != 0; }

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

// The standard light scheme: the Fusion style's own palette, which is also
// what Qt shows on a desktop that sets no scheme of its own.
const QPalette& StandardLightScheme() {
  static const QPalette scheme = [] {
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    return fusion != nullptr ? fusion->standardPalette() : QPalette();
  }();
  return scheme;
}

Rgb ToRgb(const QColor& colour) { return {colour.red(), colour.green(), colour.blue()}; }

QColor ToQColor(Rgb colour) { return {colour.red, colour.green, colour.blue}; }

SchemeColour UnderBothSchemes(FormColour colour, const QPalette& scheme) {
  return {ToRgb(ResolveColour(colour, scheme)),
          ToRgb(ResolveColour(colour, StandardLightScheme()))};
}

}  // namespace

QColor ResolveColour(FormColour colour, const QPalette& palette) {
  if (IsSystemColour(colour)) {
    return palette.color(QPalette::Active, SystemColourRole(static_cast<int>(colour & 0xFF)));
  }
  return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                static_cast<int>((colour >> 16) & 0xFF));
}

double MinimumTextContrast(FormColour text) {
  return IsSystemColour(text) ? kSystemTextContrast : kFixedTextContrast;
}

std::optional<QColor> DarkPageOf(const QPalette& scheme) {
  const std::optional<Rgb> page = DarkPage(ToRgb(ResolveColour(kWindowBackground, scheme)),
                                           ToRgb(ResolveColour(kWindowText, scheme)));
  if (!page) return std::nullopt;
  return ToQColor(*page);
}

ControlColours ResolveLegibleColours(FormColour text, FormColour background, const QPalette& scheme,
                                     double minimum) {
  const SchemeColour textColour = UnderBothSchemes(text, scheme);
  const SchemeColour backgroundColour = UnderBothSchemes(background, scheme);
  const std::optional<QColor> page = DarkPageOf(scheme);
  const ColourPair chosen =
      page ? ColoursOnDarkPage(textColour, backgroundColour, ToRgb(*page), minimum)
           : LegibleColours(textColour, backgroundColour, minimum);
  return {ToQColor(chosen.text), ToQColor(chosen.background)};
}

}  // namespace quillomar
