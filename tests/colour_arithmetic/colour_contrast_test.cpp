#include "colour_arithmetic/colour_contrast.h"

#include <gtest/gtest.h>

namespace quillomar {
namespace {

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kNavy{0, 0, 128};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kDarkGrey{66, 66, 69};
constexpr Rgb kNearWhite{249, 249, 249};

// The ratios that WCAG's own examples and the usual contrast checkers give,
// to their two decimals.
TEST(ContrastRatio, PublishedFigures) {
  struct Case {
    Rgb a, b;
    double ratio;
  };
  const Case cases[] = {
      {kBlack, kWhite, 21.0},
      {kWhite, kBlack, 21.0},  // the order does not matter
      {kWhite, kWhite, 1.0},
      // The grey just short of 4.5:1 on white, and the lightest that reaches it.
      {{0x77, 0x77, 0x77}, kWhite, 4.48},
      {{0x76, 0x76, 0x76}, kWhite, 4.54},
      // The lightest grey that reaches 7:1 on white.
      {{0x59, 0x59, 0x59}, kWhite, 7.0},
      {kRed, kWhite, 4.0},
      {{0, 0x80, 0}, kWhite, 5.14},
      {{0, 0, 0xFF}, kWhite, 8.59},
      {kNavy, kWhite, 16.01},
  };
  for (const Case& c : cases) EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.01);
}

TEST(RelativeLuminance, WeighsGreenMost) {
  EXPECT_DOUBLE_EQ(RelativeLuminance(kBlack), 0.0);
  EXPECT_DOUBLE_EQ(RelativeLuminance(kWhite), 1.0);
  EXPECT_NEAR(RelativeLuminance({0, 255, 0}), 0.7152, 1e-12);
  EXPECT_NEAR(RelativeLuminance({0, 0, 255}), 0.0722, 1e-12);
}

// Through the breakpoint between the linear and the power segment, near
// channel value 10, a grey still brightens step by step and by about as much
// as its neighbours' steps.
TEST(RelativeLuminance, RisesSmoothlyThroughTheBreakpoint) {
  const auto grey = [](int v) { return RelativeLuminance({v, v, v}); };
  for (int v = 1; v <= 255; ++v) EXPECT_GT(grey(v), grey(v - 1)) << v;
  for (int v = 6; v <= 14; ++v) {
    const double step = grey(v) - grey(v - 1);
    const double next = grey(v + 1) - grey(v);
    EXPECT_NEAR(next / step, 1.0, 0.1) << v;
  }
}

// The user's colours where they are legible, else the standard scheme's, one
// colour first.
TEST(LegibleColours, FallsBackToTheStandardSchemeOneColourFirst) {
  struct Case {
    const char* why;
    SchemeColour text, background;
    double minimum;
    Rgb text_shown, background_shown;
  };
  const Case cases[] = {
      {"white text on a dark grey label: the user's own",
       {kWhite, kBlack}, {kDarkGrey, kWhite}, 4.5, kWhite, kDarkGrey},
      {"light button text on a white label: the standard black text",
       {kWhite, kBlack}, {kNearWhite, kWhite}, 4.5, kBlack, kNearWhite},
      {"fixed navy on a dark label: the standard white background",
       {kNavy, kNavy}, {kDarkGrey, kWhite}, 3.0, kNavy, kWhite},
      {"neither swap alone is enough: both standard",
       {{128, 128, 128}, kBlack}, {{100, 100, 100}, kWhite}, 4.5, kBlack, kWhite},
      {"exactly the minimum is enough", {kRed, kRed}, {kWhite, kWhite}, 3.0, kRed, kWhite},
      {"fixed colours short of the minimum stay as they are",
       {kRed, kRed}, {kWhite, kWhite}, 4.5, kRed, kWhite},
  };
  for (const Case& c : cases) {
    const ColourPair shown = LegibleColours(c.text, c.background, c.minimum);
    EXPECT_EQ(shown.text, c.text_shown) << c.why;
    EXPECT_EQ(shown.background, c.background_shown) << c.why;
  }
}

}  // namespace
}  // namespace quillomar
