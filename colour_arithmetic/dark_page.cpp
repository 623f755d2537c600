#include "colour_arithmetic/dark_page.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "colour_arithmetic/srgb.h"

namespace quillomar {
namespace {

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kBlack{0, 0, 0};

// A colour in OKLab: lightness 0 (black) to 1 (white), and the two opponent
// axes green-red (a) and blue-yellow (b).
struct Lab {
  double lightness, a, b;
};

// Ottosson's matrices, from linear sRGB through a cone response.
Lab ToLab(Rgb colour) {
  const double r = LinearChannel(colour.red), g = LinearChannel(colour.green),
               b = LinearChannel(colour.blue);
  const double l = std::cbrt(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b);
  const double m = std::cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b);
  const double s = std::cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b);
  return {0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s,
          1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
          0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s};
}

// Outside sRGB, each channel is clipped into it.
Rgb ToRgb(Lab colour) {
  const double l =
      std::pow(colour.lightness + 0.3963377774 * colour.a + 0.2158037573 * colour.b, 3);
  const double m =
      std::pow(colour.lightness - 0.1055613458 * colour.a - 0.0638541728 * colour.b, 3);
  const double s =
      std::pow(colour.lightness - 0.0894841775 * colour.a - 1.2914855480 * colour.b, 3);
  return {EncodedChannel(4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s),
          EncodedChannel(-1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s),
          EncodedChannel(-0.0041960863 * l - 0.7034186147 * m + 1.7076147010 * s)};
}

// The colour of hue and colourfulness `colour` at the lightness between
// `from` and `to` nearest `from` that `good` accepts, which it must accept at
// `to`; `to` itself where the step between them is too small to tell.
Rgb NearestAccepted(Lab colour, double from, double to, const std::function<bool(Rgb)>& good) {
  const auto at = [&](double lightness) { return ToRgb({lightness, colour.a, colour.b}); };
  // The lightnesses lie within 0 to 1, and 40 halvings narrow that to under
  // 1e-12, far inside the thousandths of lightness by which neighbouring
  // 8-bit colours differ: the colour found is the first accepted one, and
  // more steps would find the same.
  for (int step = 0; step < 40; ++step) {
    const double middle = (from + to) / 2;
    (good(at(middle)) ? to : from) = middle;
  }
  return at(to);
}

}  // namespace

std::optional<Rgb> DarkPage(Rgb windowBackground, Rgb windowText) {
  if (RelativeLuminance(windowText) > RelativeLuminance(windowBackground)) {
    return windowBackground;
  }
  return std::nullopt;
}

Rgb WithContrast(Rgb colour, Rgb background, double minimum) {
  const auto enough = [&](Rgb c) { return ContrastRatio(c, background) >= minimum; };
  if (enough(colour)) return colour;
  const bool lighter = ContrastRatio(kWhite, background) >= ContrastRatio(kBlack, background);
  const Rgb extreme = lighter ? kWhite : kBlack;
  const double backgroundLuminance = RelativeLuminance(background);
  const auto onItsSide = [&](Rgb c) {
    return (RelativeLuminance(c) > backgroundLuminance) == lighter && enough(c);
  };
  const Lab lab = ToLab(colour);
  const double end = lighter ? 1.0 : 0.0;
  if (!onItsSide(ToRgb({end, lab.a, lab.b}))) return extreme;
  return NearestAccepted(lab, lab.lightness, end, onItsSide);
}

ColourPair ColoursOnDarkPage(SchemeColour text, SchemeColour background, Rgb page, double minimum) {
  const Rgb behind = background.standard == kWhite ? page : background.user;
  // As legible as under the light scheme, up to the 4.5:1 that WCAG 2 asks of
  // body text: red keeps its 4:1, navy reaches 4.5:1 as a lighter blue.
  const double wanted =
      std::max(minimum, std::min(4.5, ContrastRatio(text.standard, background.standard)));
  return {WithContrast(text.user, behind, wanted), behind};
}

Rgb OnDarkPage(Rgb colour, Rgb page) {
  if (colour == kWhite) return page;
  const double pageLuminance = RelativeLuminance(page);
  const double wanted =
      std::min(1.0, ContrastRatio(colour, kWhite) * (pageLuminance + 0.05) - 0.05);
  // The page's tint, in proportion to how light the colour is.
  const double weight = RelativeLuminance(colour);
  const Lab lab = ToLab(colour);
  const Lab pageLab = ToLab(page);
  const Lab tinted{lab.lightness, lab.a + weight * pageLab.a, lab.b + weight * pageLab.b};
  // The 1e-9 forgives the rounding of the sums above (about 1e-16), so that a
  // colour meeting `wanted` exactly, such as white where it is 1, is taken;
  // it is far below the least step of luminance between 8-bit colours (2e-5).
  return NearestAccepted(tinted, pageLab.lightness, 1.0,
                         [&](Rgb c) { return RelativeLuminance(c) >= wanted - 1e-9; });
}

}  // namespace quillomar
