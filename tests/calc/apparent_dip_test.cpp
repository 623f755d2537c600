#include "calc/apparent_dip.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>

namespace quillomar {
namespace {

struct Inputs {
  std::string text1, text2, text3, text4;
};

DipOutcome Compute(const Inputs& in, std::string_view decimalMark = ".") {
  return ComputeApparentDipFromTexts(
      std::to_array<std::string_view>({in.text1, in.text2, in.text3, in.text4}), decimalMark);
}

struct Drawn {
  Inputs inputs;
  std::string displayText;
  char profileSymbol;
};

void PrintTo(const Drawn& row, std::ostream* os) {
  *os << row.inputs.text1 << " | " << row.inputs.text2 << " | " << row.inputs.text3 << " | "
      << row.inputs.text4;
}

class ApparentDipTest : public testing::TestWithParam<Drawn> {};

TEST_P(ApparentDipTest, DrawsTheTrace) {
  const DipOutcome outcome = Compute(GetParam().inputs);
  const auto* result = std::get_if<DipResult>(&outcome);
  ASSERT_NE(result, nullptr);
  EXPECT_EQ(result->displayText, GetParam().displayText);
  EXPECT_EQ(result->profileSymbol, GetParam().profileSymbol);
}

INSTANTIATE_TEST_SUITE_P(Geometry, ApparentDipTest, testing::Values(
    Drawn{{"1", "90", "90", "30"}, "30", '\\'},
    Drawn{{"1", "0", "60", "45"}, "26.57", '\\'},
    Drawn{{"1", "10", "350", "45"}, "43.22", '\\'},   // 340 degrees apart folds to 20
    Drawn{{"1", "0", "120", "45"}, "26.57", '/'},
    Drawn{{"1", "0", "180", "45"}, "45", '/'},        // exactly 180 is not folded
    Drawn{{"1", "360", "0", "45"}, "45", '\\'},
    Drawn{{"1", "0", "360", "45"}, "45", '\\'},
    Drawn{{"1.5", "120", "300", "35"}, "46.41", '/'},
    Drawn{{"1", "0", "30", "0.01"}, "0.01", '\\'},    // small, but not below 0.005
    Drawn{{"1", "0", "0", "89.9"}, "89.9", '\\'}));

INSTANTIATE_TEST_SUITE_P(Level, ApparentDipTest, testing::Values(
    Drawn{{"1", "0", "90", "45"}, "0", '-'},          // along the strike
    Drawn{{"1", "270", "0", "45"}, "0", '-'},
    Drawn{{"0", "0", "30", "45"}, "0", '-'},          // a factor of 0 flattens everything
    Drawn{{"1", "", "", ""}, "0", '-'},               // empty boxes read as 0
    Drawn{{"1", "0", "0", "-0"}, "0", '-'},           // negative zero is accepted, shown unsigned
    Drawn{{"-0", "0", "0", "45"}, "0", '-'},
    Drawn{{"1", "0", "0", "0.0028"}, "0", '-'}));

// Single-precision pi: 2 x cos(60) x tan(45) falls just short of 1, and
// cos(90) is -4.37e-8 rather than 0, which a large factor makes visible.
INSTANTIATE_TEST_SUITE_P(SinglePrecisionPi, ApparentDipTest, testing::Values(
    Drawn{{"2", "0", "60", "45"}, "45", '\\'},
    Drawn{{"999", "0", "90", "89.9"}, "1.43", '/'},
    Drawn{{"999", "0", "0", "89.9"}, "90", '\\'},
    Drawn{{"999", "90", "0", "89.9"}, "1.43", '/'}));

TEST(ApparentDip, UnroundedValuesShowTheSinglePrecisionPi) {
  const auto twice = std::get<DipResult>(Compute({"2", "0", "60", "45"}));
  EXPECT_LT(twice.apparentDip, 45.0);
  EXPECT_GT(twice.apparentDip, 44.99999);

  const auto strike = std::get<DipResult>(Compute({"1", "0", "90", "45"}));
  EXPECT_GT(strike.apparentDip, 0.0);
  EXPECT_LT(strike.apparentDip, 1e-5);

  const auto steep = std::get<DipResult>(Compute({"999", "0", "0", "89.9"}));
  EXPECT_LT(steep.apparentDip, 90.0);
}

TEST(ApparentDip, DisplayTextUsesTheGivenDecimalMark) {
  EXPECT_EQ(std::get<DipResult>(Compute({"1", "0", "60", "45"}, ",")).displayText, "26,57");
}

TEST(ApparentDip, InputsAreReadAsTheWindowReadsThem) {
  // Under a full stop a comma ends the numeral: "2,5" is a factor of 2.
  EXPECT_EQ(std::get<DipResult>(Compute({"2,5", "0", "60", "45"})).displayText, "45");
  // Under a comma it is the decimal mark, and a full stop still is one.
  EXPECT_EQ(std::get<DipResult>(Compute({"2,5", "0", "60", "45"}, ",")).displayText, "51,34");
  EXPECT_EQ(std::get<DipResult>(Compute({"1.5", "120", "300", "35"}, ",")).displayText, "46,41");
  EXPECT_EQ(std::get<DipResult>(Compute({"1", "0", "60", "4 5"}, ",")).displayText, "26,57");
}

TEST(ApparentDip, RefusesNotANumberInEveryPlace) {
  // No text reads as NaN, but a caller that reads its own numbers may pass it.
  for (const Input& input : kInputs) {
    InputValues values = std::to_array<double>({1, 0, 60, 45});
    values[Place(input.quantity)] = std::numeric_limits<double>::quiet_NaN();
    const DipOutcome outcome = ComputeApparentDip(values);
    ASSERT_TRUE(std::holds_alternative<DipRejection>(outcome));
    EXPECT_EQ(std::get<DipRejection>(outcome).field, input.box);
  }
  EXPECT_EQ(std::get<DipResult>(ComputeApparentDip(std::to_array<double>({1, 0, 60, 45})))
                .displayText,
            "26.57");
}

struct Refused {
  Inputs inputs;
  InputField field;
  std::string resetText;
};

void PrintTo(const Refused& row, std::ostream* os) { PrintTo(Drawn{row.inputs, "", ' '}, os); }

class RejectionTest : public testing::TestWithParam<Refused> {};

TEST_P(RejectionTest, NamesTheFirstBoxOutOfRange) {
  const DipOutcome outcome = Compute(GetParam().inputs);
  const auto* rejection = std::get_if<DipRejection>(&outcome);
  ASSERT_NE(rejection, nullptr);
  EXPECT_EQ(rejection->field, GetParam().field);
  EXPECT_EQ(rejection->resetText, GetParam().resetText);
}

INSTANTIATE_TEST_SUITE_P(Bounds, RejectionTest, testing::Values(
    Refused{{"-1", "0", "0", "0"}, InputField::Text1, "1"},
    Refused{{"-.1", "0", "0", "0"}, InputField::Text1, "1"},
    Refused{{"9e999", "0", "0", "0"}, InputField::Text1, "1"},  // an infinite factor
    Refused{{"1", "360.5", "0", "0"}, InputField::Text2, ""},
    Refused{{"1", "-1", "0", "0"}, InputField::Text2, ""},
    Refused{{"1", "0", "361", "0"}, InputField::Text3, ""},
    Refused{{"1", "0", "-0.01", "0"}, InputField::Text3, ""},
    Refused{{"1", "0", "0", "90"}, InputField::Text4, ""},
    Refused{{"1", "0", "0", "-1"}, InputField::Text4, ""},
    Refused{{"1", "0", "0", "9e99"}, InputField::Text4, ""}));

INSTANTIATE_TEST_SUITE_P(Order, RejectionTest, testing::Values(
    Refused{{"-1", "400", "400", "90"}, InputField::Text1, "1"},
    Refused{{"1", "400", "400", "90"}, InputField::Text2, ""},
    Refused{{"1", "0", "400", "90"}, InputField::Text3, ""}));

TEST(ApparentDip, AcceptsTheBoundsThemselves) {
  for (const Inputs& in : {Inputs{"0", "0", "0", "0"}, Inputs{"999", "360", "360", "89.9"},
                           Inputs{"abc", "0", "0", "45"}}) {
    EXPECT_TRUE(std::holds_alternative<DipResult>(Compute(in))) << in.text1 << " " << in.text2;
  }
}

}  // namespace
}  // namespace quillomar
