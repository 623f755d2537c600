#include "colour_arithmetic/dark_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace quillomar {
namespace {

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kNavy{0, 0, 128};
constexpr Rgb kRed{255, 0, 0};
// The window background of the usual dark schemes: a neutral grey, and the
// bluish one of a desktop's own dark scheme.
constexpr Rgb kGreyPage{0x3d, 0x3d, 0x3d};
constexpr Rgb kBluishPage{0x1b, 0x1e, 0x20};

// A colour's hue on the HSL circle (degrees, 0 for a grey) and its HSL
// saturation (0 for a grey to 1), from the usual hexcone formulas.
struct HueAndSaturation {
  double hue, saturation;
};

HueAndSaturation Hsl(Rgb colour) {
  const double r = colour.red / 255.0, g = colour.green / 255.0, b = colour.blue / 255.0;
  const double max = std::max({r, g, b}), min = std::min({r, g, b});
  const double chroma = max - min;
  if (chroma == 0) return {0, 0};
  const double sextant = max == r   ? std::fmod((g - b) / chroma + 6, 6)
                         : max == g ? (b - r) / chroma + 2
                                    : (r - g) / chroma + 4;
  return {60 * sextant, chroma / (1 - std::abs(max + min - 1))};
}

// How far apart two colours' hues lie, in whole degrees of the HSL hue circle.
long HueDistance(Rgb a, Rgb b) {
  const double distance = std::abs(Hsl(a).hue - Hsl(b).hue);
  return std::lround(std::min(distance, 360 - distance));
}

double Saturation(Rgb colour) { return Hsl(colour).saturation; }

TEST(DarkPage, IsTheWindowBackgroundWhereTheTextIsLighter) {
  EXPECT_EQ(DarkPage(kGreyPage, kWhite), kGreyPage);
  EXPECT_EQ(DarkPage(kWhite, {0, 0, 0}), std::nullopt);
  // A light scheme whatever its buttons and windows: the boxes decide.
  EXPECT_EQ(DarkPage({0xf0, 0xf0, 0xf0}, {0x20, 0x20, 0x20}), std::nullopt);
}

// Navy and red on a dark page: lightened just enough, and still a blue and a
// red. (Red already contrasts by 4.2:1 with the bluish page.)
TEST(WithContrast, LightensAFixedColourJustEnoughKeepingItsHue) {
  for (const Rgb page : {kGreyPage, kBluishPage}) {
    for (const Rgb colour : {kNavy, kRed}) {
      const Rgb shown = WithContrast(colour, page, 3.0);
      EXPECT_GE(ContrastRatio(shown, page), 3.0);
      if (ContrastRatio(colour, page) < 3.0) {
        EXPECT_LT(ContrastRatio(shown, page), 3.05);
      }
      EXPECT_LE(HueDistance(shown, colour), 20);
      EXPECT_GT(Saturation(shown), 0.6);
    }
  }
}

TEST(WithContrast, KeepsWhatContrastsAndDarkensOnALightBackground) {
  EXPECT_EQ(WithContrast(kWhite, kGreyPage, 4.5), kWhite);
  EXPECT_EQ(WithContrast(kRed, kWhite, 3.0), kRed);
  const Rgb darkened = WithContrast(kRed, kWhite, 4.5);
  EXPECT_GE(ContrastRatio(darkened, kWhite), 4.5);
  EXPECT_LT(RelativeLuminance(darkened), RelativeLuminance(kRed));
  // Nothing reaches 7:1 on a middle grey; black comes closest.
  EXPECT_EQ(WithContrast({0x60, 0x60, 0x60}, {0x76, 0x76, 0x76}, 7.0), (Rgb{0, 0, 0}));
}

// The logo's and the background's colours, which are drawn on white.
TEST(OnDarkPage, KeepsEachColoursContrastWithThePage) {
  const Rgb drawn[] = {{24, 78, 190}, {226, 32, 44}, {22, 164, 64}, {246, 140, 0},
                       {244, 247, 253}, {128, 128, 128}};
  for (const Rgb page : {kGreyPage, kBluishPage}) {
    EXPECT_EQ(OnDarkPage(kWhite, page), page);
    for (const Rgb colour : drawn) {
      const Rgb shown = OnDarkPage(colour, page);
      EXPECT_GT(RelativeLuminance(shown), RelativeLuminance(page));
      EXPECT_NEAR(ContrastRatio(shown, page), ContrastRatio(colour, kWhite), 0.15)
          << colour.red << "," << colour.green << "," << colour.blue;
      if (Saturation(colour) > 0.4) {
        EXPECT_LE(HueDistance(shown, colour), 20);
      }
    }
  }
  // Black goes as far as it can: to white.
  EXPECT_EQ(OnDarkPage({0, 0, 0}, kGreyPage), kWhite);
}

}  // namespace
}  // namespace quillomar
