#include "section/drawing_scale.h"

#include <cmath>
#include <initializer_list>

namespace quillomar {

long AutomaticScale(double length) {
  // At 1:N the section is length * 1000 / N mm long; it fits when
  // N >= length * 1000 / 400, compared without the division's rounding.
  const auto fits = [length](double n) { return length * 1000.0 <= kLongestSectionOnPaper * n; };
  for (const long n : {1000L, 2000L, 5000L, 10000L, 25000L, 50000L, 100000L}) {
    if (fits(static_cast<double>(n))) return n;
  }
  long multiple = static_cast<long>(std::ceil(length * 1000.0 / kLongestSectionOnPaper / 100000.0));
  while (!fits(static_cast<double>(multiple) * 100000.0)) ++multiple;
  return multiple * 100000L;
}

}  // namespace quillomar
