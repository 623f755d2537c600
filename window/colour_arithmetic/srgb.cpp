#include "window/colour_arithmetic/srgb.h"

#include <algorithm>
#include <cmath>

namespace quillomar {

// The breakpoint is sRGB's own, 0.04045, where its linear segment meets the
// power curve; WCAG 2 long printed 0.03928, from a draft of sRGB, but no
// 8-bit value lies between the two (10/255 is 0.0392, 11/255 is 0.0431), so
// either gives the same luminances.
double LinearChannel(int value) {
  const double c = value / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// 0.0031308 is the same breakpoint on the linear side: 0.04045 / 12.92.
int EncodedChannel(double linear) {
  const double c = std::clamp(linear, 0.0, 1.0);
  const double encoded = c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
  return static_cast<int>(std::lround(encoded * 255));
}

}  // namespace quillomar
