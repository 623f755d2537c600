#include "table/strict_numeral.h"

#include <gtest/gtest.h>

namespace quillomar {
namespace {

struct Case {
  const char* field;
  bool commaToo;
  FieldReading reading;
  const char* numeral;  // on success
};

TEST(StrictNumeral, TakesOnlyAFieldThatIsWhollyOneNumber) {
  constexpr auto N = FieldReading::Numeral;
  constexpr auto B = FieldReading::Blank;
  constexpr auto X = FieldReading::NotANumber;
  for (const Case& c : {
           Case{"26.5", false, N, "26.5"},
           Case{" \t26.5 ", false, N, "26.5"},
           Case{"-0", false, N, "-0"},
           Case{"+3", false, N, "+3"},
           Case{".5", false, N, ".5"},
           Case{"5.", false, N, "5."},
           Case{"1e3", false, N, "1e3"},
           Case{"2E-2", false, N, "2E-2"},
           Case{"1e999", false, N, "1e999"},
           Case{"26,5", true, N, "26.5"},
           Case{"26.5", true, N, "26.5"},
           Case{"", false, B, ""},
           Case{" \t ", false, B, ""},
           // What the window's boxes read leniently, a table refuses.
           Case{"26,5", false, X, ""},
           Case{"1 000", false, X, ""},
           Case{"1,000.5", true, X, ""},
           Case{"1,5,", true, X, ""},
           Case{"26.5°", false, X, ""},
           Case{"inf", false, X, ""},
           Case{"nan", false, X, ""},
           Case{"0x10", false, X, ""},
           Case{"1e", false, X, ""},
           Case{"1e+", false, X, ""},
           Case{".", false, X, ""},
           Case{"+", false, X, ""},
           Case{"--1", false, X, ""},
           Case{"１", false, X, ""},
           Case{"1\n", false, X, ""},
       }) {
    std::string numeral;
    EXPECT_EQ(ReadStrictNumeral(c.field, c.commaToo, numeral), c.reading) << '"' << c.field << '"';
    if (c.reading == N) {
      EXPECT_EQ(numeral, c.numeral);
    }
  }
}

}  // namespace
}  // namespace quillomar
