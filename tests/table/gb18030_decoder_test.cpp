#include "table/gb18030_decoder.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <random>
#include <string>

namespace quillomar {
namespace {

// glibc's own converter, the reference the decoder's tables come from.
std::string IconvToUtf8(const std::string& gb18030) {
  iconv_t converter = iconv_open("UTF-8", "GB18030");
  std::string utf8(gb18030.size() * 4 + 4, '\0');
  char* in = const_cast<char*>(gb18030.data());
  std::size_t inLeft = gb18030.size();
  char* out = utf8.data();
  std::size_t outLeft = utf8.size();
  const std::size_t converted = iconv(converter, &in, &inLeft, &out, &outLeft);
  iconv_close(converter);
  if (converted == static_cast<std::size_t>(-1)) return "(refused)";
  utf8.resize(utf8.size() - outLeft);
  return utf8;
}

std::string Decode(const std::string& gb18030) {
  Gb18030Decoder decoder;
  std::string utf8;
  decoder.Decode(gb18030, utf8);
  decoder.Finish(utf8);
  return utf8;
}

// Every code the decoder knows, one by one, in the order of the tables.
std::vector<std::string> AllCodes() {
  std::vector<std::string> codes;
  for (int lead = 0x81; lead <= 0xFE; ++lead) {
    for (int trail = 0x40; trail <= 0xFE; ++trail) {
      if (trail != 0x7F) codes.push_back({static_cast<char>(lead), static_cast<char>(trail)});
    }
  }
  // The four-byte codes of the Basic Multilingual Plane, then every 97th of
  // the other planes' up to U+10FFFF at E3 32 9A 35, counted from 81 30 81 30.
  std::vector<int> indexes;
  for (int i = 0; i < 39420; ++i) indexes.push_back(i);
  for (int i = 189000; i <= 1237575; i += 97) indexes.push_back(i);
  indexes.push_back(1237575);
  for (const int i : indexes) {
    codes.push_back({static_cast<char>(0x81 + i / 12600), static_cast<char>(0x30 + i / 1260 % 10),
                     static_cast<char>(0x81 + i / 10 % 126), static_cast<char>(0x30 + i % 10)});
  }
  return codes;
}

TEST(Gb18030Decoder, DecodesEveryCodeAsGlibcDoes) {
  for (const std::string& code : AllCodes()) {
    const std::string expected = IconvToUtf8(code);
    if (expected == "(refused)") {
      EXPECT_EQ(Decode(code), "\xEF\xBF\xBD");
    } else {
      ASSERT_EQ(Decode(code), expected) << std::hex << static_cast<int>(code[0] & 0xFF) << " "
                                        << static_cast<int>(code[1] & 0xFF);
    }
  }
}

TEST(Gb18030Decoder, FinishesACharacterSplitBetweenPieces) {
  const std::string text = "a\xC7\xE3\x81\x30\x81\x30" "b\x95\x32\x82\x36" "c";
  const std::string expected = IconvToUtf8(text);
  for (std::size_t cut = 0; cut <= text.size(); ++cut) {
    for (std::size_t cut2 = cut; cut2 <= text.size(); ++cut2) {
      Gb18030Decoder decoder;
      std::string utf8;
      decoder.Decode(text.substr(0, cut), utf8);
      decoder.Decode(text.substr(cut, cut2 - cut), utf8);
      decoder.Decode(text.substr(cut2), utf8);
      decoder.Finish(utf8);
      EXPECT_EQ(utf8, expected) << cut << " " << cut2;
    }
  }
}

TEST(Gb18030Decoder, ReplacesWhatStandsForNoCharacterAndGoesOn) {
  for (const auto& [bytes, utf8] : {
           std::pair{std::string("\x80" "a"), std::string("\xEF\xBF\xBD" "a")},
           std::pair{std::string("\xFF" "a"), std::string("\xEF\xBF\xBD" "a")},
           std::pair{std::string("\x81," "1"), std::string("\xEF\xBF\xBD" ",1")},
           std::pair{std::string("\x81\x30," "1"), std::string("\xEF\xBF\xBD" "0,1")},
           std::pair{std::string("\x81\x30\x81"), std::string("\xEF\xBF\xBD" "0\xEF\xBF\xBD")},
           std::pair{std::string("\x84\x31\xA5\x30"), std::string("\xEF\xBF\xBD")},
           std::pair{std::string("\xC7"), std::string("\xEF\xBF\xBD")},
       }) {
    EXPECT_EQ(Decode(bytes), utf8);
  }
}

}  // namespace
}  // namespace quillomar
