#include "table/rows/header_names.h"

#include <gtest/gtest.h>

#include <sstream>

#include "table/rows/columns.h"
#include "table/csv/csv_reader.h"
#include "table/cli/help.h"
#include "table/csv/table_input.h"

namespace quillomar {
namespace {

TEST(HeaderNames, ForgiveWhatPeopleWrite) {
  struct Case {
    const char* header;
    std::optional<Quantity> quantity;
  };
  for (const Case& c : {
           Case{"section azimuth", Quantity::SectionAzimuth},
           Case{"Section_Azimuth", Quantity::SectionAzimuth},
           Case{"vertical exaggeration", Quantity::VertScale},
           Case{"VE", Quantity::VertScale},
           Case{"放大倍率", Quantity::VertScale},
           Case{"true dip", Quantity::TrueDip},
           Case{"True-Dip", Quantity::TrueDip},
           Case{"dip_dir", Quantity::DipDirection},
           Case{"DipDir", Quantity::DipDirection},
           Case{"dip azimuth", Quantity::DipDirection},
           Case{"倾向方位", Quantity::DipDirection},
           Case{" 倾角(°) ", Quantity::TrueDip},
           Case{"倾角（°）", Quantity::TrueDip},
           Case{"dip (deg)", Quantity::TrueDip},
           Case{"Dip [°]", Quantity::TrueDip},
           Case{"dip direction (°)", Quantity::DipDirection},
           // Not every word is a quantity, nor is a unit alone.
           Case{"azimuth", std::nullopt},
           Case{"(dip)", std::nullopt},
           Case{"dip2", std::nullopt},
           Case{"dip (deg) note", std::nullopt},
           Case{"", std::nullopt},
       }) {
    EXPECT_EQ(QuantityOfHeader(c.header), c.quantity) << c.header;
  }
}

TEST(HeaderNames, EveryListedNameIsRecognisedAndInTheHelpAndTheManual) {
  const std::string help = HelpText();
  const std::string manual = ManualHeaderList();
  for (const QuantityNames& names : RecognisedQuantities()) {
    std::string_view rest = names.headers;
    while (!rest.empty()) {
      const std::size_t comma = std::min(rest.find(", "), rest.size());
      const std::string name(rest.substr(0, comma));
      EXPECT_EQ(QuantityOfHeader(name), names.quantity) << name;
      EXPECT_NE(help.find(name), std::string::npos) << name;
      rest.remove_prefix(std::min(comma + 2, rest.size()));
    }
    EXPECT_NE(help.find(std::string(names.english) + "  "), std::string::npos);
    EXPECT_NE(manual.find(names.headers), std::string::npos) << names.english;
  }
}

TEST(HeaderNames, GiveEachInputOfTheComputationByTheQuantityThatHoldsIt) {
  using enum InputQuantity;
  EXPECT_EQ(QuantityOfInput(VertScale, false), Quantity::VertScale);
  EXPECT_EQ(QuantityOfInput(SectionAzimuth, true), Quantity::SectionAzimuth);
  EXPECT_EQ(QuantityOfInput(DipDirection, false), Quantity::DipDirection);
  EXPECT_EQ(QuantityOfInput(DipDirection, true), Quantity::Strike);
  EXPECT_EQ(QuantityOfInput(TrueDip, true), Quantity::TrueDip);
  // And back: what a quantity gives is the input it was chosen for.
  for (const Input& input : kInputs) {
    for (const bool strike : {false, true}) {
      EXPECT_EQ(NamesOf(QuantityOfInput(input.quantity, strike)).input, input.quantity);
    }
  }
}

Language LanguageOf(const std::string& header) {
  std::istringstream in(header + "\n");
  TableInput input(in);
  CsvReader reader(input);
  Record record;
  EXPECT_TRUE(reader.ReadHeader(record));
  const auto found = FindColumns(record);
  if (const auto* twice = std::get_if<HeaderTwice>(&found)) return twice->language;
  return std::get<Columns>(found).language;
}

TEST(HeaderNames, TheMessagesSpeakTheHeadersLanguage) {
  EXPECT_EQ(LanguageOf("测点,倾向,倾向,倾角"), Language::Chinese);
  EXPECT_EQ(LanguageOf("station,倾向,dip,备注"), Language::English);
  EXPECT_EQ(LanguageOf("测点,dipdir,倾角,备注"), Language::Chinese);
  // Where the recognised headers are as many in each, all the headers decide.
  EXPECT_EQ(LanguageOf("测点,dipdir,倾角"), Language::Chinese);
  EXPECT_EQ(LanguageOf("测点,坐标,slope"), Language::Chinese);
  EXPECT_EQ(LanguageOf("station,dipdir,倾角"), Language::English);
}

}  // namespace
}  // namespace quillomar
