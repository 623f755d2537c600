#include "form_logic/typed_text.h"

#include <gtest/gtest.h>

#include <string>

namespace quillomar {
namespace {

TEST(AsciiNumeralCharacters, TurnsOnlyTheNumeralsFullWidthFormsIntoAscii) {
  EXPECT_EQ(AsciiNumeralCharacters(u"０１２３４５６７８９"), u"0123456789");
  EXPECT_EQ(AsciiNumeralCharacters(u"－１．５Ｅ＋２ｅ"), u"-1.5E+2e");
  // The full stop of Chinese punctuation mode is the decimal point.
  EXPECT_EQ(AsciiNumeralCharacters(u"６０。５"), u"60.5");
  // The full-width comma and other letters stay, so that a text that is no
  // numeral stays one.
  EXPECT_EQ(AsciiNumeralCharacters(u"２，５ｘ度"), u"2，5ｘ度");
  // The neighbours of the converted range.
  EXPECT_EQ(AsciiNumeralCharacters(u"／："), u"／：");
}

struct Typing {
  const char* name;
  std::u16string typed;
  std::size_t length, selected, maxLength;
  std::u16string inserted;
};

class TypedInsertionTest : public testing::TestWithParam<Typing> {};

TEST_P(TypedInsertionTest, InsertsWhatFitsConverted) {
  const Typing& t = GetParam();
  EXPECT_EQ(TypedInsertion(t.typed, t.length, t.selected, t.maxLength), t.inserted);
}

INSTANTIATE_TEST_SUITE_P(Boxes, TypedInsertionTest, testing::Values(
    Typing{"one_key", u"5", 0, 0, 6, u"5"},
    // An on-screen keyboard's or an input method's commit of several at once.
    Typing{"a_commit_of_several", u"４５", 0, 0, 4, u"45"},
    // Text1 holds at most 3: a fourth is refused, a long paste cut.
    Typing{"fourth_into_text1", u"7", 3, 0, 3, u""},
    Typing{"paste_cut_to_fit", u"2500", 1, 0, 3, u"25"},
    Typing{"over_a_selection", u"７", 3, 3, 3, u"7"},
    Typing{"over_part_of_it", u"４５６", 3, 1, 3, u"4"},
    // A pair of surrogates is one character: none of it rather than half.
    Typing{"surrogates_not_split", u"1\U0001D7CE", 0, 0, 2, u"1"},
    Typing{"surrogates_that_fit", u"\U0001D7CE", 0, 0, 2, u"\U0001D7CE"}),
  [](const testing::TestParamInfo<Typing>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace quillomar
