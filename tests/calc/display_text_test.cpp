#include "calc/display_text.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace quillomar {
namespace {

struct Writing {
  double degrees;
  std::string text;
};

void PrintTo(const Writing& row, std::ostream* os) { *os << row.degrees; }

class DisplayTextTest : public testing::TestWithParam<Writing> {};

TEST_P(DisplayTextTest, WritesTwoDecimalsPlainly) {
  EXPECT_EQ(DisplayText(GetParam().degrees, "."), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(PlainDecimalText, DisplayTextTest, testing::Values(
    Writing{26.565051177, "26.57"}, Writing{45, "45"}, Writing{44.9999999, "45"},
    Writing{0.1, "0.1"}, Writing{0.5, "0.5"}, Writing{30.10, "30.1"}, Writing{0, "0"},
    Writing{89.996, "90"}, Writing{1e-9, "0"}, Writing{-90, "-90"}, Writing{-1.25, "-1.25"},
    Writing{1e20, "100000000000000000000"}));

// Every digit of the largest and the smallest doubles' exact values.
INSTANTIATE_TEST_SUITE_P(Extremes, DisplayTextTest, testing::Values(
    Writing{-std::numeric_limits<double>::max(),
            "-17976931348623157081452742373170435679807056752584499659891747680315726078002853876058955"
            "86327668781715404589535143824642343213268894641827684675467035375169860499105765512820762"
            "45490090389328944075868508455133942304583236903222948165808559332123348274797826204144723"
            "168738177180919299881250404026184124858368"},
    Writing{std::numeric_limits<double>::denorm_min(), "0"}, Writing{0.995, "0.99"},
    Writing{4503599627370495.5, "4503599627370495.5"}));

// Exact binary halves go to the even neighbour; a double that only looks like
// a half is rounded by its exact value.
INSTANTIATE_TEST_SUITE_P(Ties, DisplayTextTest, testing::Values(
    Writing{0.125, "0.12"}, Writing{0.375, "0.38"}, Writing{2.625, "2.62"},
    Writing{-0.125, "-0.12"}, Writing{0.005, "0.01"}, Writing{1.005, "1"}));

// The sign of zero is never shown.
INSTANTIATE_TEST_SUITE_P(Zeros, DisplayTextTest, testing::Values(
    Writing{-0.0, "0"}, Writing{-0.004, "0"}, Writing{-0.005, "-0.01"}));

TEST(DisplayText, UsesTheGivenDecimalMark) {
  EXPECT_EQ(DisplayText(26.565, ","), "26,57");
  EXPECT_EQ(DisplayText(45, ","), "45");
  EXPECT_EQ(DisplayText(0.5, "\xD9\xAB"), "0\xD9\xAB" "5");  // Arabic decimal separator
}

}  // namespace
}  // namespace quillomar
