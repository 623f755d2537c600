#include "calc/read_numeral.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <tuple>

namespace quillomar {
namespace {

struct Reading {
  std::string text;
  double value;
};

void PrintTo(const Reading& row, std::ostream* os) { *os << '"' << row.text << '"'; }

class ReadNumeralTest : public testing::TestWithParam<Reading> {};

TEST_P(ReadNumeralTest, ReadsTheLeadingNumeral) {
  const double read = ReadNumeral(GetParam().text);
  EXPECT_EQ(read, GetParam().value);
  EXPECT_EQ(std::signbit(read), std::signbit(GetParam().value));
}

constexpr double kInfinity = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(PlainNumerals, ReadNumeralTest, testing::Values(
    Reading{"0", 0}, Reading{"45", 45}, Reading{"26.5", 26.5}, Reading{"+7", 7},
    Reading{"-2", -2}, Reading{".5", 0.5}, Reading{"5.", 5}, Reading{"-.25", -0.25},
    Reading{"007", 7}, Reading{"0.1", 0.1}));

INSTANTIATE_TEST_SUITE_P(Exponents, ReadNumeralTest, testing::Values(
    Reading{"1e2", 100}, Reading{"1E2", 100}, Reading{"2.5e-1", 0.25}, Reading{"1e+2", 100},
    Reading{".5e1", 5},
    // An exponent letter without digits is not part of the numeral.
    Reading{"1e", 1}, Reading{"1e+", 1}, Reading{"1e-x", 1}, Reading{"1ex", 1},
    Reading{"1e2e3", 100}, Reading{"1e2.5", 100},
    // Only E starts an exponent.
    Reading{"1d2", 1},
    // Beyond a double's range: infinities above, zero below.
    Reading{"9e999", kInfinity}, Reading{"-9e999", -kInfinity}, Reading{"9e-999", 0},
    Reading{"-9e-999", -0.0}, Reading{"0.00001e309", 1e304},
    Reading{"1e99999999999999999999", kInfinity}, Reading{"0e999", 0},
    Reading{"4e-320", 4e-320} /* subnormal */));

// Digits beyond what a double holds are rounded correctly, ties to even.
INSTANTIATE_TEST_SUITE_P(LongNumerals, ReadNumeralTest, testing::Values(
    Reading{"123456789012345678901234", 123456789012345678901234.0},
    Reading{"9007199254740993", 9007199254740992.0},  // a tie, to even
    Reading{"1.00000000000000000001", 1.0},
    Reading{"0.000000000000000000000000000001", 1e-30},
    Reading{"100000000000000000000000", 1e23}));

INSTANTIATE_TEST_SUITE_P(BlanksAreDropped, ReadNumeralTest, testing::Values(
    Reading{"1 5", 15}, Reading{" 4\t5\n", 45}, Reading{"- 3", -3}, Reading{"1 e 2", 100},
    // A carriage return is no blank: it ends the numeral.
    Reading{"1\r5", 1}));

INSTANTIATE_TEST_SUITE_P(ReadingStopsAtTheFirstStranger, ReadNumeralTest, testing::Values(
    Reading{"2,5", 2}, Reading{"12abc", 12}, Reading{"1.2.3", 1.2}, Reading{"--5", 0},
    Reading{"5-", 5}, Reading{"+-5", 0}, Reading{"3\xEF\xBC\x94", 3}));

INSTANTIATE_TEST_SUITE_P(NoNumeralReadsAsZero, ReadNumeralTest, testing::Values(
    Reading{"", 0}, Reading{"-", 0}, Reading{"+", 0}, Reading{".", 0}, Reading{"-.", 0},
    Reading{"abc", 0}, Reading{"e5", 0}, Reading{".e5", 0}, Reading{"&H10", 0},
    Reading{"&O7", 0}, Reading{"\xEF\xBC\x91", 0} /* full-width 1 */, Reading{"inf", 0},
    Reading{"nan", 0}, Reading{"0x10", 0}));

// A second decimal mark, as the window's regional one: still one mark to a
// numeral, of either kind; blanks are still dropped.
TEST(ReadNumeralWithASecondMark, TakesEitherMarkOnce) {
  for (const auto& [mark, text, value] : {
           std::tuple{",", "2,5", 2.5}, std::tuple{",", "2.5", 2.5}, std::tuple{",", "1,2,3", 1.2},
           std::tuple{",", "1,2.5", 1.2}, std::tuple{",", "1.2,5", 1.2}, std::tuple{",", ",5", 0.5},
           std::tuple{",", "1 , 5", 1.5}, std::tuple{",", ",", 0.0}, std::tuple{",", "1e2,5", 100.0},
           std::tuple{"\u066B", "2\u066B5", 2.5}, std::tuple{"\u066B", "2\xD9", 2.0},
           std::tuple{".", "2,5", 2.0}, std::tuple{"", "2,5", 2.0},
       }) {
    EXPECT_EQ(ReadNumeral(text, mark), value) << text << " with " << mark;
  }
}

// Where the numeral ends, with blanks dropped inside it or ending it.
TEST(ScanNumeral, SaysWhereTheNumeralEnds) {
  struct Case {
    const char* text;
    bool blanksInside;
    std::size_t end;
  };
  for (const Case& c : {
           Case{"26.5", true, 4}, Case{"26.5°", true, 4}, Case{"1 5 x", true, 3},
           Case{" 1 5 ", true, 4}, Case{"1e", true, 1}, Case{"1e+", true, 1}, Case{"1e+2x", true, 4},
           Case{"1 e 2 ", true, 5}, Case{"1 5", false, 1}, Case{"1 e2", false, 1},
           Case{"-.5", false, 3}, Case{"5.", false, 2}, Case{".", false, 0}, Case{"-", false, 0},
           Case{"", false, 0}, Case{" 5", false, 0}, Case{"abc", true, 0},
       }) {
    EXPECT_EQ(ScanNumeral(c.text, {c.blanksInside, {}}).end, c.end) << '"' << c.text << '"';
  }
}

}  // namespace
}  // namespace quillomar
