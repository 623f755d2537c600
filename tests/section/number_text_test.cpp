#include "section/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace quillomar {
namespace {

TEST(FixedTextTest, RoundsTheExactValueAndWritesNoNegativeZero) {
  struct Case {
    double value;
    int decimals;
    char mark;
    const char* text;
  };
  for (const Case& c : {
           Case{0.125, 2, '.', "0.12"},  // an exact tie goes to the even digit
           Case{0.375, 2, '.', "0.38"},
           Case{2.675, 2, '.', "2.67"},  // below the half, though 2.675 * 100 gives 267.5
           Case{-0.001, 2, '.', "0.00"},
           Case{-0.0, 2, '.', "0.00"},
           Case{-0.004, 0, '.', "0"},
           Case{-0.006, 2, ',', "-0,01"},
           Case{223.3, 2, ',', "223,30"},
           Case{1234.5, 0, '.', "1234"},
           Case{0.00005, 4, '.', "0.0001"},
           Case{-12.5, 1, '.', "-12.5"},
           Case{0x1p52 + 1, 2, '.', "4503599627370497.00"},  // past the fast path
           Case{-1e-300, 3, '.', "0.000"},
       }) {
    EXPECT_EQ(FixedText(c.value, c.decimals, c.mark), c.text) << c.value;
  }
  // A length no buffer of a few dozen characters holds: every digit of it.
  const std::string huge = FixedText(1e300, 2);
  EXPECT_EQ(huge.size(), 304u);
  EXPECT_EQ(huge.substr(0, 17), "10000000000000000");
  EXPECT_EQ(huge.substr(huge.size() - 3), ".00");
  EXPECT_EQ(FixedText(-1.7976931348623157e308, 17).size(), 1 + 309 + 1 + 17u);
}

TEST(ShortestTextTest, ReadsBackAsTheValueWithTheMark) {
  EXPECT_EQ(ShortestText(0.1), "0.1");
  EXPECT_EQ(ShortestText(-0.0), "0");
  EXPECT_EQ(ShortestText(2.5, ','), "2,5");
  EXPECT_EQ(ShortestText(1e300), "1e+300");
  EXPECT_EQ(ShortestText(-3.4028234663852886e38), "-3.4028234663852886e+38");
  EXPECT_EQ(std::stod(ShortestText(68.19859051364818)), 68.19859051364818);
}

}  // namespace
}  // namespace quillomar
