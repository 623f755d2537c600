#include "section/drawing_scale.h"

#include <initializer_list>

namespace quillomar {

long AutomaticScale(double length) {
  // At 1:N the section is length * 1000 / N mm long; it fits when
  // N >= length * 1000 / 400, compared without the division's rounding.
  const auto fits = [length](long n) {
    return length * 1000.0 <= kLongestSectionOnPaper * static_cast<double>(n);
  };
  for (const long n :
       {1000L, 2000L, 5000L, 10000L, 25000L, 50000L, 100000L, 200000L, 250000L, 500000L}) {
    if (fits(n)) return n;
  }
  return 1000000L;
}

}  // namespace quillomar
