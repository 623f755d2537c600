#include "table/rows/field_reading.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace quillomar {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct Case {
  const char* field;
  bool commaToo;
  FieldReading reading;
  double value;  // on success
};

TEST(FieldReading, TakesOnlyAFieldThatIsWhollyOneNumber) {
  constexpr auto N = FieldReading::Numeral;
  constexpr auto B = FieldReading::Blank;
  constexpr auto X = FieldReading::NotANumber;
  for (const Case& c : {
           Case{"26.5", false, N, 26.5},
           Case{" \t26.5 ", false, N, 26.5},
           Case{"-0", false, N, -0.0},
           Case{"+3", false, N, 3},
           Case{".5", false, N, 0.5},
           Case{"5.", false, N, 5},
           Case{"1e3", false, N, 1000},
           Case{"2E-2", false, N, 0.02},
           Case{"1e999", false, N, kInfinity},
           Case{"-1e999", false, N, -kInfinity},
           Case{"1e-999", false, N, 0},
           Case{"0.1000000000000000055511151231257827", false, N, 0.1},
           Case{"26,5", true, N, 26.5},
           Case{"26.5", true, N, 26.5},
           Case{"", false, B, 0},
           Case{" \t ", false, B, 0},
           // What the window's boxes read leniently, a table refuses.
           Case{"26,5", false, X, 0},
           Case{"1 000", false, X, 0},
           Case{"1,000.5", true, X, 0},
           Case{"1,5,", true, X, 0},
           // A cell formatted in degrees.
           Case{"45.5°", false, N, 45.5},
           Case{"45.5 °", false, N, 45.5},
           Case{" 45.5º ", false, N, 45.5},
           Case{"26,5°", true, N, 26.5},
           Case{"°", false, X, 0},
           Case{"45°°", false, X, 0},
           Case{"45° 30", false, X, 0},
           Case{"45'", false, X, 0},
           Case{"inf", false, X, 0},
           Case{"nan", false, X, 0},
           Case{"0x10", false, X, 0},
           Case{"1e", false, X, 0},
           Case{"1e+", false, X, 0},
           Case{".", false, X, 0},
           Case{"+", false, X, 0},
           Case{"--1", false, X, 0},
           Case{"１", false, X, 0},
           Case{"1\n", false, X, 0},
       }) {
    double value = 0;
    EXPECT_EQ(ReadField(c.field, c.commaToo, value), c.reading) << '"' << c.field << '"';
    if (c.reading == N) {
      EXPECT_EQ(value, c.value) << c.field;
      EXPECT_EQ(std::signbit(value), std::signbit(c.value)) << c.field;
    }
  }
}

}  // namespace
}  // namespace quillomar
