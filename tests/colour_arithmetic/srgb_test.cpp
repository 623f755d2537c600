#include "colour_arithmetic/srgb.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quillomar {
namespace {

// The table of linear values is the sRGB curve itself, at every 8-bit value,
// and encoding each of them again gives the value back.
TEST(LinearChannel, IsTheSrgbCurveAtEveryValue) {
  for (int value = 0; value <= 255; ++value) {
    const double c = value / 255.0;
    const double curve = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    EXPECT_DOUBLE_EQ(LinearChannel(value), curve) << value;
    EXPECT_EQ(EncodedChannel(LinearChannel(value)), value);
  }
}

}  // namespace
}  // namespace quillomar
