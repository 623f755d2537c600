/*
 * Checks which encoding is guessed for a table's bytes and for what reason. An EncodingSurvey
 * takes the bytes in one or more pieces, Finish closes its counts, and GuessEncoding decides from
 * them. The parameterised cases check the decision, while two further tests check the counts
 * behind it: where stray bytes lie, and that cutting the text changes nothing. The last test
 * covers the Windows-1252 decoder by itself.
 */
#include "table/csv/encoding_guess.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "table/csv/windows1252_decoder.h"

namespace quillomar {
namespace {

using Why = EncodingGuess::Why;

// Surveys the whole text as one piece; the guess carries the survey's evidence with it for the
// tests that look at the counts.
EncodingGuess GuessOf(const std::string& bytes) {
  EncodingSurvey survey;
  survey.Add(bytes);
  return GuessEncoding(survey.Finish());
}

struct GuessCase {
  const char* name;
  std::string bytes;
  Encoding encoding;
  Why why;
};

class Guess : public testing::TestWithParam<GuessCase> {};

TEST_P(Guess, DecidesFromWhatTheBytesSupport) {
  const GuessCase& c = GetParam();
  const EncodingGuess guess = GuessOf(c.bytes);
  EXPECT_EQ(guess.encoding, c.encoding);
  EXPECT_EQ(guess.why, c.why);
}

// 砂岩 in UTF-8, and in GB18030.
const std::string kSandstone = "\xE7\xA0\x82\xE5\xB2\xA9";
const std::string kSandstoneGb = "\xC9\xB0\xD1\xD2";

// Each call writes its own header line, so Rows(note, 3) is four lines, and two calls joined
// repeat the header midway.
std::string Rows(const std::string& note, int rows) {
  std::string text = "station,dipdir,dip,note\n";
  for (int i = 0; i < rows; ++i) text += "S,60,45," + note + "\n";
  return text;
}

// In FewUtf8 only 2 of the 5 bytes beyond ASCII form a UTF-8 character, whereas Utf8WithAStrayByte
// has 18 such bytes against one stray.
INSTANTIATE_TEST_SUITE_P(
    Tables, Guess,
    testing::Values(
        GuessCase{"Ascii", "dipdir,dip\n60,45\n", Encoding::Utf8, Why::AsciiOnly},
        GuessCase{"Utf8", Rows(kSandstone, 3), Encoding::Utf8, Why::AllUtf8},
        // A stray byte among many UTF-8 characters is its row's error.
        GuessCase{"Utf8WithAStrayByte", Rows(kSandstone, 3) + "S,1,2,\xFF\n", Encoding::Utf8,
                  Why::MostlyUtf8},
        // Windows-1252 whose "Ã©" happens to be a UTF-8 character: too few
        // bytes in UTF-8 to be it.
        GuessCase{"FewUtf8", Rows("gr\xFCn", 3) + "S,1,2,\xC3\xA9\n", Encoding::Windows1252,
                  Why::LatinLetters},
        GuessCase{"Gb18030Notes", Rows(kSandstoneGb, 3), Encoding::Gb18030, Why::ChinesePairs},
        // 倾向,倾角 in GB18030 over notes that could be Latin words.
        GuessCase{"Gb18030Headers", "\xC7\xE3\xCF\xF2,\xC7\xE3\xBD\xC7\nA\xE9t\xE9,1\n",
                  Encoding::Gb18030, Why::ChineseHeaders},
        GuessCase{"GermanNotes", Rows("gr\xFCn", 2) + Rows("St\xF6rung", 1),
                  Encoding::Windows1252, Why::LatinLetters},
        // "grün" as GB18030 would be one pair with "n" as its trail byte.
        GuessCase{"LatinHeaders", "Gef\xE4lle,dipdir\n\xC9\xB0,1\n", Encoding::Windows1252,
                  Why::LatinHeaders},
        // An en dash before a space begins no GB18030 character.
        GuessCase{"EnDashAlone", Rows("fault \x96 minor", 2), Encoding::Windows1252,
                  Why::FewerUnknown},
        GuessCase{"Undecided", Rows("\xB2", 1), Encoding::Windows1252, Why::FewerUnknown}),
    [](const testing::TestParamInfo<GuessCase>& param) { return param.param.name; });

TEST(Guess, NamesTheLinesOfStrayBytes) {
  const std::string text = Rows(kSandstone, 8) + "S,1,2,\xFF\xFE\n" + "S,1,2,\xFF\n";
  const EncodingEvidence e = GuessOf(text).evidence;
  EXPECT_EQ(e.beyondAscii - e.inUtf8, 3u);
  EXPECT_EQ(e.strayLines, 2u);
  EXPECT_EQ(e.firstStrayLine, 10);
}

TEST(Guess, CountsTheSameWhereverTheTextIsCut) {
  const std::string text = Rows(kSandstone, 5) + Rows(kSandstoneGb, 2) + "x\xE7\xA0";
  const EncodingEvidence whole = GuessOf(text).evidence;
  // Cuts fall inside characters too, so the survey must carry a half-read one over to the next
  // Add. The first and last cuts leave one piece empty, and the text itself ends in an unfinished
  // character.
  for (std::size_t cut = 0; cut <= text.size(); ++cut) {
    EncodingSurvey survey;
    survey.Add(text.substr(0, cut));
    survey.Add(text.substr(cut));
    const EncodingEvidence e = survey.Finish();
    EXPECT_EQ(e.inUtf8, whole.inUtf8) << cut;
    EXPECT_EQ(e.chinesePairs, whole.chinesePairs) << cut;
    EXPECT_EQ(e.noGb18030, whole.noGb18030) << cut;
    EXPECT_EQ(e.firstStrayLine, whole.firstStrayLine) << cut;
  }
}

TEST(Windows1252, ReadsItsOwnBlockAndLeavesItsFiveGapsUndecodable) {
  std::string utf8;
  std::vector<std::size_t> replaced;
  // The literal is split because a hex escape takes every hex digit after it, and "\xFFa" would be
  // read as a single escape.
  DecodeWindows1252("\x80\x96\x9F\xA0\xE9\xFF"
                    "a\x81\x8D\x8F\x90\x9D",
                    utf8, replaced);
  EXPECT_EQ(utf8, "€–Ÿ\u00A0éÿa\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD");
  // These are byte offsets in the UTF-8 output: the six characters before "a" take 3+3+2+2+2+2 =
  // 14 bytes, "a" is the fifteenth, and each replacement character takes three.
  EXPECT_EQ(replaced, (std::vector<std::size_t>{15, 18, 21, 24, 27}));
}

}  // namespace
}  // namespace quillomar
