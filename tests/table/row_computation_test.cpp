#include "table/rows/row_computation.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "calc/apparent_dip.h"
#include "table/rows/header_names.h"

namespace quillomar {
namespace {

RowResult ResultOf(const RowTexts& texts, const RowDialect& dialect = {}) {
  FactorMemo memo;
  const RowOutcome outcome = ComputeRow(texts, dialect, memo);
  EXPECT_TRUE(std::holds_alternative<RowResult>(outcome));
  return std::holds_alternative<RowResult>(outcome) ? std::get<RowResult>(outcome) : RowResult{};
}

// A plain numeral of at most `length` characters, as a user types into a box
// of that length: digits with perhaps a point, now and then a sign, so that
// both ranges' edges and both sides of them come up.
std::string RandomNumeral(std::mt19937& random, std::size_t length) {
  const std::string characters = "0123456789012345678901234567890123456789.-";
  std::string text;
  const std::size_t size = 1 + random() % length;
  bool point = false;
  while (text.size() < size) {
    const char c = characters[random() % characters.size()];
    if ((c == '.' && point) || (c == '-' && !text.empty())) continue;
    point = point || c == '.';
    text += c;
  }
  return text;
}

TEST(RowComputation, GivesTheWindowsResultForEveryPlainRowThatFitsTheBoxes) {
  std::mt19937 random(17);
  int compared = 0;
  // One memo for every row, as a run keeps one, so that the factors kept
  // and those computed afresh are both compared.
  FactorMemo memo;
  for (int i = 0; i < 200000; ++i) {
    const std::string exaggeration = RandomNumeral(random, 3);
    const std::string azimuth = RandomNumeral(random, 6);
    const std::string direction = RandomNumeral(random, 6);
    const std::string dip = RandomNumeral(random, 4);
    const RowTexts texts{exaggeration, azimuth, direction, dip};
    const DipOutcome window = ComputeApparentDipFromTexts(texts);
    const RowOutcome row = ComputeRow(texts, {}, memo);
    // A box's "-" or "." reads as 0 in the window; a table refuses it.
    const auto noDigit = [](const std::string& text) {
      return text.find_first_of("0123456789") == std::string::npos;
    };
    if (noDigit(exaggeration) || noDigit(azimuth) || noDigit(direction) || noDigit(dip)) continue;
    ++compared;
    if (const auto* result = std::get_if<DipResult>(&window)) {
      ASSERT_TRUE(std::holds_alternative<RowResult>(row)) << exaggeration << " " << azimuth
                                                          << " " << direction << " " << dip;
      EXPECT_EQ(std::get<RowResult>(row).apparentDip, result->displayText);
      EXPECT_EQ(std::get<RowResult>(row).symbol, result->profileSymbol);
    } else {
      ASSERT_TRUE(std::holds_alternative<RowError>(row));
      const RowError& error = std::get<RowError>(row);
      const InputField refused = std::get<DipRejection>(window).field;
      EXPECT_EQ(error.quantity, QuantityOfInput(kInputs[Place(refused)].quantity, false));
      EXPECT_EQ(error.kind, RowError::Kind::OutOfRange);
    }
  }
  EXPECT_GT(compared, 150000);
}

TEST(RowComputation, ReadsAStrikeAsTheDipDirectionNinetyDegreesOn) {
  RowDialect strike;
  strike.directionIsStrike = true;
  for (const auto& [strikeText, directionText] :
       {std::pair{"300.1", "30.1"}, std::pair{"0", "90"}, std::pair{"270", "0"},
        std::pair{"360", "90"}, std::pair{"269.99", "359.99"}, std::pair{"12.345e1", "213.45"},
        std::pair{"-0", "90"}}) {
    const RowResult fromStrike = ResultOf({"1", "10", strikeText, "35"}, strike);
    const RowResult fromDirection = ResultOf({"1", "10", directionText, "35"});
    EXPECT_EQ(fromStrike.apparentDip, fromDirection.apparentDip) << strikeText;
    EXPECT_EQ(fromStrike.symbol, fromDirection.symbol) << strikeText;
  }
}

// The dip direction of a strike is the number its text reads as with 90
// added to its whole degrees, to the bit: for strikes of up to six decimals,
// which are summed in numbers, and of more, which are summed as text.
TEST(RowComputation, TakesAStrikesDipDirectionAsItsTextWithNinetyAdded) {
  RowDialect strike;
  strike.directionIsStrike = true;
  std::mt19937 random(31);
  FactorMemo memo;
  for (int i = 0; i < 20000; ++i) {
    const int whole = static_cast<int>(random() % 360);
    std::string decimals;
    for (std::size_t n = random() % 10; n > 0; --n) decimals += static_cast<char>('0' + random() % 10);
    const std::string fraction = decimals.empty() ? "" : "." + decimals;
    const std::string strikeText = std::to_string(whole) + fraction;
    const std::string directionText =
        std::to_string(whole >= 270 ? whole - 270 : whole + 90) + fraction;
    const auto tenths = random() % 3600;
    const std::string azimuth = std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
    const RowOutcome fromStrike = ComputeRow({"1", azimuth, strikeText, "35"}, strike, memo);
    const RowOutcome fromDirection = ComputeRow({"1", azimuth, directionText, "35"}, {}, memo);
    ASSERT_TRUE(std::holds_alternative<RowResult>(fromStrike)) << strikeText;
    ASSERT_TRUE(std::holds_alternative<RowResult>(fromDirection)) << directionText;
    EXPECT_EQ(std::get<RowResult>(fromStrike).apparentDipValue,
              std::get<RowResult>(fromDirection).apparentDipValue)
        << strikeText << " under " << azimuth;
  }
}

TEST(RowComputation, NeverGivesLessAsTheDipRisesTowardsTheRightAngle) {
  // The window's formula turns negative past about 89.9999975 (its display
  // text is -90) and, taken by its magnitude, falls back to 45 on a section
  // along the strike.
  const DipOutcome window = ComputeApparentDipFromTexts({"1", "0", "0", "89.9999999"});
  ASSERT_LT(std::get<DipResult>(window).apparentDip, 0);

  std::vector<std::string> dips;
  for (const char* dip : {"89.99999", "89.999997", "89.9999974", "89.99999749", "89.9999975",
                          "89.99999751", "89.9999976", "89.999999", "89.9999999", "89.99999999",
                          "89.999999999", "89.9999999999", "89.99999999999", "89.999999999999"}) {
    dips.emplace_back(dip);
  }
  struct Section {
    const char* exaggeration;
    const char* azimuth;
    const char* direction;
    const char* steepest;  // what the steepest dips give
  };
  for (const Section& section : {
           Section{"1", "45", "135", "90"},  // at right angles to the dip direction
           Section{"1", "0", "90", "90"},
           Section{"1", "0", "270", "90"},
           Section{"1", "0", "0", "90"},
           Section{"1", "0", "180", "90"},
           Section{"2.5", "10", "50", "90"},
           Section{"1e-20", "45", "135", "0"},
           Section{"0", "0", "0", "0"},
       }) {
    double previous = 0;
    for (const std::string& dip : dips) {
      const RowResult row = ResultOf({section.exaggeration, section.azimuth, section.direction, dip});
      const double shown = std::stod(row.apparentDip);
      EXPECT_GE(shown, previous) << section.azimuth << "/" << section.direction << " dip " << dip;
      previous = shown;
    }
    EXPECT_EQ(ResultOf({section.exaggeration, section.azimuth, section.direction, dips.back()})
                  .apparentDip,
              section.steepest)
        << section.azimuth << "/" << section.direction;
  }
}

TEST(RowComputation, ReadsAndWritesTheCommaOfASemicolonTable) {
  RowDialect comma;
  comma.commaToo = true;
  comma.commaMark = true;
  EXPECT_EQ(ResultOf({"1,5", "120", "300", "35"}, comma).apparentDip, "46,41");
  EXPECT_EQ(ResultOf({"1.5", "120", "300", "35"}, comma).apparentDip, "46,41");
  FactorMemo memo;
  const RowOutcome twoMarks = ComputeRow({"1", "0", "1,000.5", "35"}, comma, memo);
  ASSERT_TRUE(std::holds_alternative<RowError>(twoMarks));
  EXPECT_EQ(std::get<RowError>(twoMarks).kind, RowError::Kind::NotInForm);
}

TEST(RowComputation, RefusesTheFirstFieldInTheWindowsOrder) {
  struct Case {
    RowTexts texts;
    Quantity quantity;
    RowError::Kind kind;
  };
  for (const Case& c : {
           Case{{"-1", "x", "", "95"}, Quantity::VertScale, RowError::Kind::OutOfRange},
           Case{{"x", "400", "", "95"}, Quantity::VertScale, RowError::Kind::NotANumber},
           Case{{"1", "400", "", "95"}, Quantity::SectionAzimuth, RowError::Kind::OutOfRange},
           Case{{"1", "360", "", "95"}, Quantity::DipDirection, RowError::Kind::Blank},
           Case{{"1", "360", "0", "90"}, Quantity::TrueDip, RowError::Kind::OutOfRange},
           Case{{"1", "360", "0", " "}, Quantity::TrueDip, RowError::Kind::Blank},
       }) {
    FactorMemo memo;
    const RowOutcome outcome = ComputeRow(c.texts, {}, memo);
    ASSERT_TRUE(std::holds_alternative<RowError>(outcome));
    EXPECT_EQ(std::get<RowError>(outcome).quantity, c.quantity);
    EXPECT_EQ(std::get<RowError>(outcome).kind, c.kind);
  }
}

TEST(RowComputation, GivesEachOfManyRowsTakenTogetherItsOwnOutcome) {
  // More rows than are taken together, plain and refused, beside a strike
  // column checked against the direction, which every third row is off.
  std::mt19937 random(23);
  RowDialect dialect;
  dialect.strikeChecked = true;
  dialect.given[Place(InputQuantity::VertScale)] = 2;
  std::vector<std::string> numbers;  // a row's section azimuth, dip direction, dip and strike
  for (std::size_t i = 0; i < 50; ++i) {
    const long direction = static_cast<long>(random() % 400);
    numbers.push_back(RandomNumeral(random, 5));
    numbers.push_back(std::to_string(direction));
    numbers.push_back(RandomNumeral(random, 4));
    numbers.push_back(i % 3 == 0 ? "7" : std::to_string((direction + 90) % 360));
  }
  std::vector<RowTexts> texts;
  std::vector<std::string_view> strikes;
  for (std::size_t i = 0; i < 50; ++i) {
    texts.push_back({"", numbers[4 * i], numbers[4 * i + 1], numbers[4 * i + 2]});
    strikes.push_back(numbers[4 * i + 3]);
  }
  std::vector<RowOutcome> together(texts.size());
  FactorMemo memo;
  ComputeRows(texts, strikes, dialect, memo, together);
  std::size_t computed = 0;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    FactorMemo own;
    const RowOutcome alone = ComputeRow(texts[i], dialect, own, strikes[i]);
    ASSERT_EQ(together[i].index(), alone.index()) << i;
    if (const auto* result = std::get_if<RowResult>(&alone)) {
      const auto& other = std::get<RowResult>(together[i]);
      EXPECT_EQ(other.apparentDip, result->apparentDip);
      EXPECT_EQ(std::bit_cast<std::uint64_t>(other.apparentDipValue),
                std::bit_cast<std::uint64_t>(result->apparentDipValue));
      EXPECT_EQ(other.symbol, result->symbol);
      EXPECT_EQ(other.direction, result->direction);
      ++computed;
    } else {
      EXPECT_EQ(std::get<RowError>(together[i]).quantity, std::get<RowError>(alone).quantity);
      EXPECT_EQ(std::get<RowError>(together[i]).kind, std::get<RowError>(alone).kind);
    }
  }
  EXPECT_GT(computed, 0u);
  EXPECT_LT(computed, texts.size());
}

}  // namespace
}  // namespace quillomar
