#include "table/csv/gb18030_decoder.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <map>
#include <random>
#include <string>
#include <vector>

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

std::string Decode(const std::string& gb18030, std::vector<std::size_t>* replaced = nullptr) {
  Gb18030Decoder decoder;
  std::string utf8;
  std::vector<std::size_t> where;
  decoder.Decode(gb18030, utf8, where);
  decoder.Finish(utf8, where);
  if (replaced) *replaced = where;
  return utf8;
}

// The 18 characters GB18030-2022 gives two-byte codes, at those codes and at
// the four-byte codes GB18030-2005 had for them, whatever glibc's iconv of
// the machine maps there.
const std::map<std::string, std::string> k2022 = {
    {"\xFE\x59", "\u9FB4"},         {"\xFE\x61", "\u9FB5"},         {"\xFE\x66", "\u9FB6"},
    {"\xFE\x67", "\u9FB7"},         {"\xFE\x6D", "\u9FB8"},         {"\xFE\x7E", "\u9FB9"},
    {"\xFE\x90", "\u9FBA"},         {"\xFE\xA0", "\u9FBB"},         {"\xA6\xD9", "\uFE10"},
    {"\xA6\xDA", "\uFE12"},         {"\xA6\xDB", "\uFE11"},         {"\xA6\xDC", "\uFE13"},
    {"\xA6\xDD", "\uFE14"},         {"\xA6\xDE", "\uFE15"},         {"\xA6\xDF", "\uFE16"},
    {"\xA6\xEC", "\uFE17"},         {"\xA6\xED", "\uFE18"},         {"\xA6\xF3", "\uFE19"},
    {"\x82\x35\x90\x37", "\u9FB4"}, {"\x82\x35\x90\x38", "\u9FB5"}, {"\x82\x35\x90\x39", "\u9FB6"},
    {"\x82\x35\x91\x30", "\u9FB7"}, {"\x82\x35\x91\x31", "\u9FB8"}, {"\x82\x35\x91\x32", "\u9FB9"},
    {"\x82\x35\x91\x33", "\u9FBA"}, {"\x82\x35\x91\x34", "\u9FBB"}, {"\x84\x31\x82\x36", "\uFE10"},
    {"\x84\x31\x82\x37", "\uFE11"}, {"\x84\x31\x82\x38", "\uFE12"}, {"\x84\x31\x82\x39", "\uFE13"},
    {"\x84\x31\x83\x30", "\uFE14"}, {"\x84\x31\x83\x31", "\uFE15"}, {"\x84\x31\x83\x32", "\uFE16"},
    {"\x84\x31\x83\x33", "\uFE17"}, {"\x84\x31\x83\x34", "\uFE18"}, {"\x84\x31\x83\x35", "\uFE19"},
};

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

TEST(Gb18030Decoder, DecodesEveryCodeAsGlibcDoesButTheEighteenOf2022) {
  for (const std::string& code : AllCodes()) {
    const auto changed = k2022.find(code);
    const std::string expected = changed != k2022.end() ? changed->second : IconvToUtf8(code);
    std::vector<std::size_t> replaced;
    if (expected == "(refused)") {
      EXPECT_EQ(Decode(code, &replaced), "\xEF\xBF\xBD");
      EXPECT_EQ(replaced, std::vector<std::size_t>{0});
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
      std::vector<std::size_t> replaced;
      decoder.Decode(text.substr(0, cut), utf8, replaced);
      decoder.Decode(text.substr(cut, cut2 - cut), utf8, replaced);
      decoder.Decode(text.substr(cut2), utf8, replaced);
      decoder.Finish(utf8, replaced);
      EXPECT_TRUE(replaced.empty());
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
    std::vector<std::size_t> replaced;
    EXPECT_EQ(Decode(bytes, &replaced), utf8);
    EXPECT_FALSE(replaced.empty());
    for (const std::size_t at : replaced) EXPECT_EQ(utf8.substr(at, 3), "\xEF\xBF\xBD");
  }
  // U+FFFD has a code of its own, which is a character like any other.
  std::vector<std::size_t> replaced;
  EXPECT_EQ(Decode("a\x84\x31\xA4\x37", &replaced), "a\xEF\xBF\xBD");
  EXPECT_TRUE(replaced.empty());
}

}  // namespace
}  // namespace quillomar
