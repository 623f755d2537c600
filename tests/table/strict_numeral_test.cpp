#include "table/strict_numeral.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "calc/read_numeral.h"

namespace quillomar {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct Case {
  const char* field;
  bool commaToo;
  FieldReading reading;
  double value;  // on success
};

TEST(StrictNumeral, TakesOnlyAFieldThatIsWhollyOneNumber) {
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
           Case{"26.5°", false, X, 0},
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
    EXPECT_EQ(ReadStrictNumeral(c.field, c.commaToo, value), c.reading) << '"' << c.field << '"';
    if (c.reading == N) {
      EXPECT_EQ(value, c.value) << c.field;
      EXPECT_EQ(std::signbit(value), std::signbit(c.value)) << c.field;
    }
  }
}

TEST(StrictNumeral, ReadsEveryNumeralToTheWindowsValue) {
  // Numerals of up to 20 digits and exponents up to 30 either way, about the
  // limits of a double's exact integers and powers of ten, which decide how
  // a numeral is read.
  std::mt19937 random(17);
  for (int i = 0; i < 300000; ++i) {
    std::string text = random() % 2 ? "-" : "";
    const std::size_t whole = random() % 21;
    const std::size_t fraction = random() % (21 - whole);
    for (std::size_t k = 0; k < whole; ++k) text += static_cast<char>('0' + random() % 10);
    if (fraction > 0 || whole == 0) text += '.';
    for (std::size_t k = 0; k < fraction || text.back() == '.'; ++k) {
      text += static_cast<char>('0' + random() % 10);
    }
    if (random() % 2) text += "e" + std::to_string(static_cast<int>(random() % 61) - 30);
    double value = 0;
    ASSERT_EQ(ReadStrictNumeral(text, false, value), FieldReading::Numeral) << text;
    const double window = ReadNumeral(text);
    ASSERT_EQ(std::memcmp(&value, &window, sizeof value), 0) << text;
  }
}

}  // namespace
}  // namespace quillomar
