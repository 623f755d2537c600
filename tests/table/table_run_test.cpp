#include "table/run/table_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <streambuf>

#include "table/csv/utf8.h"
#include "tests/support/table_run_capture.h"

namespace quillomar {
namespace {

std::string ReadFixture(const std::string& name) {
  std::ifstream file(std::string(QUILLOMAR_TABLE_FIXTURES) + "/" + name, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// Standard error without its first line, which says how the table's
// encoding was decided.
std::string AfterEncodingLine(const std::string& errors) {
  const bool told = errors.starts_with("quillomar-table: read as ") ||
                    errors.starts_with("quillomar-table: 按 ");
  return told ? errors.substr(errors.find('\n') + 1) : errors;
}

struct FixtureCase {
  const char* input;  // in tests/table/fixtures, beside NAME.expected and NAME.errors
  std::optional<std::string> sectionAzimuth;
  ExitStatus status;
};

// Each fixture shows one dialect or one kind of row; what the program must
// write for it is in the fixture's .expected file, its messages in .errors.
class TableFixture : public testing::TestWithParam<FixtureCase> {};

TEST_P(TableFixture, WritesTheExpectedTable) {
  const FixtureCase& c = GetParam();
  const std::string name = std::string(c.input).substr(0, std::string(c.input).find('.'));
  const TableRunCapture run = RunOn(ReadFixture(c.input), c.sectionAzimuth
                                                           ? OptionsOf({"--section-azimuth", *c.sectionAzimuth})
                                                           : TableOptions{});
  EXPECT_EQ(run.status, c.status);
  EXPECT_EQ(run.output, ReadFixture(name + ".expected"));
  EXPECT_EQ(run.errors, ReadFixture(name + ".errors"));
}

INSTANTIATE_TEST_SUITE_P(
    Dialects, TableFixture,
    testing::Values(
        // Quoted fields with separators, doubled quotes and a line break; a
        // blank line; a short row and a long one; headers in odd case.
        FixtureCase{"comma_lf.csv", "0", kAllRowsComputed},
        // Chinese headers, comma decimal marks, columns for every quantity.
        FixtureCase{"semicolon_bom_crlf.csv", std::nullopt, kAllRowsComputed},
        // A strike of 300.1 must give what a dip direction of 30.1 gives.
        FixtureCase{"tab_strike.tsv", "0", kAllRowsComputed},
        // As a spreadsheet on a Chinese Windows saves it; comes out UTF-8 with a mark.
        FixtureCase{"gb18030.csv", "0", kAllRowsComputed},
        // Every kind of bad field, the window's order of checks, the mended 90.
        FixtureCase{"bad_rows.csv", "0", kSomeRowsFailed},
        FixtureCase{"strike_range.csv", std::nullopt, kSomeRowsFailed},
        // A field sheet as typed from a Chinese field book: title lines with
        // commas and quotes above the header, 产状 in one column, full-width
        // digits, degrees and minutes, and each kind of bad attitude.
        FixtureCase{"field_sheet.csv", "90", kSomeRowsFailed},
        // The README's example.
        FixtureCase{"ridge.csv", "90", kSomeRowsFailed},
        // Excel for Mac: CR-only lines, the sep= hint and a title; quadrant
        // bearings and dips with their quadrant, decimal commas, and each
        // kind of bad bearing and quadrant.
        FixtureCase{"mac_quadrants.csv", "0", kSomeRowsFailed},
        // A German spreadsheet's cells copied as tab-separated text: decimal
        // commas, which the apparent dip is written with.
        FixtureCase{"german_tab.tsv", "0", kAllRowsComputed},
        // 走向 beside 倾向: the strike is checked, the dip direction read.
        FixtureCase{"strike_and_direction.csv", std::nullopt, kSomeRowsFailed}),
    [](const testing::TestParamInfo<FixtureCase>& param) {
      const std::string file = param.param.input;
      return file.substr(0, file.find('.'));
    });

struct UnusableCase {
  const char* name;
  std::string input;
  TableOptions options;
  std::string message;
};

class UnusableTable : public testing::TestWithParam<UnusableCase> {};

TEST_P(UnusableTable, IsRefusedWithOneMessageAndNoOutput) {
  const UnusableCase& c = GetParam();
  const TableRunCapture run = RunOn(c.input, c.options);
  EXPECT_EQ(run.status, kTableUnusable);
  EXPECT_EQ(run.output, "");
  EXPECT_EQ(AfterEncodingLine(run.errors), "quillomar-table: " + c.message + "\n");
}

const TableOptions kAzimuth0 = OptionsOf({"--section-azimuth", "0"});

INSTANTIATE_TEST_SUITE_P(
    Tables, UnusableTable,
    testing::Values(
        UnusableCase{"Empty", "", kAzimuth0, "the table is empty"},
        UnusableCase{"OnlyAByteOrderMark", "\xEF\xBB\xBF", kAzimuth0, "the table is empty"},
        UnusableCase{"NoDip", "dipdir,slope\n1,2\n", kAzimuth0,
                     "no dip column: the header needs dip, true dip, dip angle, 倾角 or 真倾角, or "
                     "an attitude column, attitude, orientation or 产状"},
        UnusableCase{"NoDirection", "azimuth,dip\n1,2\n", kAzimuth0,
                     "no dip direction or strike column: the header needs dip direction, dip dir, "
                     "dip azimuth, 倾向 or 倾向方位, or strike or 走向"},
        UnusableCase{"AttitudeAndDip", "产状,dip\n1/2,3\n", kAzimuth0,
                     "an attitude column gives the dip direction and the dip, and so does another "
                     "(产状, dip): keep one"},
        UnusableCase{"ChineseAttitudeAndStrike", "走向,产状,剖面方位\n1,2/3,4\n", {},
                     "产状列已给出倾向与倾角，又有另一列（产状, 走向）：只留产状列或另一列"},
        UnusableCase{"NoSectionAzimuth", "dipdir,dip\n1,2\n", {},
                     "no section azimuth: the header needs section azimuth, 剖面右端方位 or "
                     "剖面方位, or give --section-azimuth DEG"},
        UnusableCase{"AzimuthTwice", "dipdir,dip,section_azimuth\n1,2,3\n", kAzimuth0,
                     "the column \"section_azimuth\" and --section-azimuth give the same "
                     "quantity: use one"},
        UnusableCase{"ExaggerationTwice", "dipdir,dip,Exaggeration\n1,2,3\n",
                     OptionsOf({"--section-azimuth", "0", "--exaggeration", "2"}),
                     "the column \"Exaggeration\" and --exaggeration give the same quantity: "
                     "use one"},
        UnusableCase{"HeaderTwice", "dip,dipdir, True_Dip \n1,2,3\n", kAzimuth0,
                     "two columns stand for the same quantity (dip, True_Dip): keep one"},
        UnusableCase{"ChineseHeaderTwice", "倾角,倾向,剖面方位,剖面右端方位\n1,2,3,4\n", {},
                     "两列表示同一个量（剖面方位, 剖面右端方位）：只留一列"},
        UnusableCase{"ChineseNoDirection", "倾角,剖面方位\n1,2\n", {},
                     "没有倾向或走向列：表头须有 dip direction、dip dir、dip azimuth、倾向 或 "
                     "倾向方位，或 strike 或 走向"},
        // The language is the headers', decided before the first message.
        UnusableCase{"ChineseHeaderTwiceOfOneName", "测点,倾向,倾向,倾角\n1,2,3,4\n", kAzimuth0,
                     "两列表示同一个量（倾向, 倾向）：只留一列"},
        UnusableCase{"ChineseBadOption", "倾向,倾角\n1,2\n", OptionsOf({"--section-azimuth", "北"}),
                     "--section-azimuth：“北” 不是介于 0 与 360 之间的数"},
        UnusableCase{"AzimuthNotANumber", "dipdir,dip\n1,2\n", OptionsOf({"--section-azimuth", "north"}),
                     "--section-azimuth: \"north\" is not a number from 0 to 360"},
        UnusableCase{"AzimuthOutOfRange", "dipdir,dip\n1,2\n", OptionsOf({"--section-azimuth", "360.5"}),
                     "--section-azimuth: \"360.5\" is not a number from 0 to 360"},
        UnusableCase{"ExaggerationNegative", "dipdir,dip\n1,2\n", OptionsOf({"--section-azimuth", "0", "--exaggeration", "-1"}),
                     "--exaggeration: \"-1\" is not a number of 0 or more"},
        UnusableCase{"Xlsx",
                     std::string("PK\x03\x04\x14\x00\x06\x00", 8) + "xl/workbook.xml<workbook/>",
                     kAzimuth0,
                     "this is a spreadsheet workbook (.xlsx or .ods), not a table: save it as CSV"},
        UnusableCase{"Zip", std::string("PK\x03\x04\x14\x00\x06\x00", 8), kAzimuth0,
                     "this is a zip archive, not a table: take the CSV file out of it"},
        UnusableCase{"Xls", "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1\x00", kAzimuth0,
                     "this is a legacy spreadsheet workbook (.xls), not a table: save it as CSV"},
        UnusableCase{"Utf16", std::string("\xFF\xFE" "d\0i\0p\0", 8), kAzimuth0,
                     "this is UTF-16 text: save it as CSV (UTF-8)"},
        UnusableCase{"Utf16WithoutAMark", std::string("d\0i\0p\0", 6), kAzimuth0,
                     "this is UTF-16 text: save it as CSV (UTF-8)"},
        UnusableCase{"ExaggerationInfinite", "dipdir,dip\n1,2\n", OptionsOf({"--section-azimuth", "0", "--exaggeration", "1e999"}),
                     "--exaggeration: 1e999 is out of range, needs a number of 0 or more"},
        UnusableCase{"ChineseAzimuthOutOfRange", "倾向,倾角\n1,2\n",
                     OptionsOf({"--section-azimuth=1e309"}),
                     "--section-azimuth：1e309 超出范围，应为介于 0 与 360 之间的数"}),
    [](const testing::TestParamInfo<UnusableCase>& param) { return param.param.name; });

TEST(TableRun, SaysFirstWhereEachQuantityComesFrom) {
  const std::string table = "Station,Dip_Dir,Dip (deg),VE\nS1,60,45,2\n";
  EXPECT_EQ(AfterEncodingLine(RunOn(table, kAzimuth0).errors),
            "quillomar-table: exaggeration from column 4 \"VE\"; dip direction from column 2 "
            "\"Dip_Dir\"; dip from column 3 \"Dip (deg)\"; section azimuth 0 for every row, "
            "from --section-azimuth\n");
  // An exaggeration column that is not recognised is not silently read as 1.
  EXPECT_TRUE(RunOn("dipdir,dip,overhöhung\n60,45,2\n", kAzimuth0)
                  .errors.find("; exaggeration 1 for every row: no exaggeration column and no "
                               "--exaggeration;") != std::string::npos);
  EXPECT_EQ(AfterEncodingLine(RunOn("倾向,倾角\n60,45\n", OptionsOf({"--section-azimuth", "0", "--exaggeration", "2"})).errors),
            "quillomar-table: 倾向取自第 1 列“倾向”；倾角取自第 2 列“倾角”；竖轴放大倍率每行取 2，"
            "由 --exaggeration 给出；剖面右端方位每行取 0，由 --section-azimuth 给出\n");
}

// A spelling of an angle field and the plain number it stands for; the run
// must give the row the apparent dip of the plain number.
struct SpellingCase {
  const char* column;    // "direction", "strike", "dip" or "attitude"
  const char* spelling;  // with "." for the decimal mark; "," in the comma tables
  const char* plain;
};

// The table of one row of `c` under English or Chinese headers, with a
// point or, semicolon-separated, a comma for its decimal mark.
std::string SpellingTable(const SpellingCase& c, const char* field, bool chinese, bool comma) {
  std::string text = field;
  if (comma) std::replace(text.begin(), text.end(), '.', ',');
  const std::string separator = comma ? ";" : ",";
  const std::string column = c.column;
  if (column == "attitude") {
    return (chinese ? "测点" : "station") + separator + (chinese ? "产状" : "attitude") + "\nA" +
           separator + text + "\n";
  }
  const std::string dip = chinese ? "倾角" : "dip";
  if (column == "dip") {
    return (chinese ? "走向" : "strike") + separator + dip + "\nN30E" + separator + text + "\n";
  }
  const std::string direction = column == "strike" ? (chinese ? "走向" : "strike")
                                                   : (chinese ? "倾向" : "dipdir");
  return direction + separator + dip + "\n" + text + separator + (comma ? "40,5" : "40.5") + "\n";
}

// The fields a run appends to a table's one row.
std::string Appended(const std::string& table, const TableRunCapture& run) {
  const std::string row = table.substr(table.find('\n') + 1, table.size() - table.find('\n') - 2);
  const std::string written = run.output.substr(run.output.find('\n') + 1);
  return written.starts_with(row) ? written.substr(row.size()) : "not the row: " + written;
}

class NotationSpelling : public testing::TestWithParam<SpellingCase> {};

TEST_P(NotationSpelling, GivesWhatItsPlainNumberGives) {
  const SpellingCase& c = GetParam();
  for (const bool chinese : {false, true}) {
    for (const bool comma : {false, true}) {
      const std::string spelt = SpellingTable(c, c.spelling, chinese, comma);
      const std::string plain = SpellingTable(c, c.plain, chinese, comma);
      const TableRunCapture speltRun = RunOn(spelt, kAzimuth0);
      EXPECT_EQ(speltRun.status, kAllRowsComputed) << spelt << speltRun.errors;
      EXPECT_EQ(Appended(spelt, speltRun), Appended(plain, RunOn(plain, kAzimuth0))) << spelt;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Notations, NotationSpelling,
    testing::Values(
        SpellingCase{"direction", "N45E", "45"}, SpellingCase{"direction", "N45°E", "45"},
        SpellingCase{"direction", "N 45 E", "45"}, SpellingCase{"direction", "s45e", "135"},
        SpellingCase{"direction", "S30W", "210"}, SpellingCase{"direction", "N30W", "330"},
        SpellingCase{"direction", "E", "90"}, SpellingCase{"direction", "W", "270"},
        SpellingCase{"direction", "S16.08E", "163.92"},
        SpellingCase{"direction", "N45°30′E", "45.5"},
        SpellingCase{"direction", "135°30′", "135.5"},
        SpellingCase{"direction", "135°30'", "135.5"},
        SpellingCase{"direction", "45°30′20″", "45.505555555555555"},
        SpellingCase{"direction", "１３５", "135"}, SpellingCase{"direction", "135度", "135"},
        SpellingCase{"direction", "135˚", "135"}, SpellingCase{"direction", "\u3000" "135", "135"},
        SpellingCase{"direction", "135.5\u00A0°", "135.5"},
        SpellingCase{"strike", "N60W", "300"}, SpellingCase{"strike", "S60.5E", "119.5"},
        // A dip's quadrant beside the strike N30E: SE is its right-hand side
        // (dip direction 120), NW its left (300), as a strike of 210 says.
        SpellingCase{"dip", "40SE", "40"}, SpellingCase{"dip", "40 se", "40"},
        SpellingCase{"dip", "40°E", "40"}, SpellingCase{"dip", "40.5°SE", "40.5"},
        SpellingCase{"dip", "40°30′SE", "40.5"},
        SpellingCase{"attitude", "120∠40", "120/40"},
        SpellingCase{"attitude", "120 ∠ 40", "120/40"},
        SpellingCase{"attitude", "120°∠40°", "120/40"},
        SpellingCase{"attitude", "120°30′∠40", "120.5/40"},
        SpellingCase{"attitude", "１２０／４０", "120/40"}),
    [](const testing::TestParamInfo<SpellingCase>& param) {
      return std::string(param.param.column) + std::to_string(param.index);
    });

TEST(TableRun, ReadsADipQuadrantOnTheLeftOfTheStrikeAsTheStrikeTurnedRound) {
  for (const bool chinese : {false, true}) {
    const std::string header = chinese ? "走向,倾角\n" : "strike,dip\n";
    const TableRunCapture left = RunOn(header + "N30E,40NW\n", kAzimuth0);
    const TableRunCapture turned = RunOn(header + "210,40\n", kAzimuth0);
    EXPECT_EQ(left.output.substr(left.output.find("NW") + 2),
              turned.output.substr(turned.output.find("210,40") + 6));
  }
}

// The first line's notations: each angle column read in more than plain
// numbers, in the words of the table's language.
TEST(TableRun, SaysFirstWhichNotationsEachAngleColumnWasReadIn) {
  struct Case {
    std::string table;
    std::string said;  // the end of the first line
  };
  for (const Case& c : {
           Case{"产状\n135∠45\n", "；产状按倾向∠倾角读取"},
           Case{"attitude\n135/45°30′\n", "; attitude read as dip direction∠dip, degrees and minutes"},
           Case{"strike,dip\nN45E,30SE\n",
                "; strike read as quadrant bearings; dip read as dips with their quadrant"},
           Case{"走向,倾角\nN45E,30SE\n60,30\n", "；走向按数、象限方位读取；倾角按数、带倾向象限的倾角读取"},
           Case{"dipdir,dip\n45°30′,30\n", "; dipdir read as degrees and minutes"},
           Case{"倾向,倾角\n45,30°30′\n", "；倾角按度分秒读取"},
           // Plain numbers alone are not told, as before.
           Case{"dipdir,dip\n45,30\n", "from --section-azimuth"},
       }) {
    const std::string errors = AfterEncodingLine(RunOn(c.table, kAzimuth0).errors);
    const std::string first = errors.substr(0, errors.find('\n'));
    EXPECT_TRUE(first.ends_with(c.said)) << first;
  }
}

TEST(TableRun, TellsTheNotationsOfTheFirstHundredRowsOnly) {
  std::string table = "dipdir,dip\n";
  for (int i = 0; i < 100; ++i) table += "45,30\n";
  table += "N45E,30\n";
  const TableRunCapture run = RunOn(table, kAzimuth0);
  EXPECT_EQ(run.status, kAllRowsComputed);
  EXPECT_TRUE(run.errors.ends_with("from --section-azimuth\n")) << run.errors;
}

TEST(TableRun, FindsTheHeaderWithinTheFirstTwentyLines) {
  std::string titles;
  for (int i = 1; i < 20; ++i) titles += "\"title, " + std::to_string(i) + "\"\n";
  const TableRunCapture found = RunOn(titles + "dipdir,dip\n60,45\n", kAzimuth0);
  EXPECT_EQ(found.status, kAllRowsComputed);
  EXPECT_EQ(found.output, titles + "dipdir,dip,apparent_dip,symbol,error\n60,45,26.57,\\,\n");
  EXPECT_TRUE(found.errors.ends_with("; header on line 20, below 19 lines written back as they "
                                     "are\n"));
  // On line 21, no line of the first twenty is the header: the first is
  // taken for it, and names no dip.
  const TableRunCapture late = RunOn("more\n" + titles + "dipdir,dip\n60,45\n", kAzimuth0);
  EXPECT_EQ(late.status, kTableUnusable);
  EXPECT_EQ(late.output, "");
  EXPECT_TRUE(late.errors.find("no dip column") != std::string::npos) << late.errors;
}

TEST(TableRun, ReadsWhatSpreadsheetsPutAroundATable) {
  // An empty first line, kept.
  EXPECT_EQ(RunOn("\ndipdir,dip\n60,45\n", kAzimuth0).output,
            "\ndipdir,dip,apparent_dip,symbol,error\n60,45,26.57,\\,\n");
  // Excel's hint names the separator, here against the commas of the header.
  EXPECT_EQ(RunOn("sep=;\r\nnote, more;dipdir;dip\r\na, b;60;45,5\r\n", kAzimuth0).output,
            "sep=;\r\nnote, more;dipdir;dip;apparent_dip;symbol;error\r\na, b;60;45,5;26,97;\\;\r\n");
  EXPECT_EQ(RunOn("\"sep=\t\"\ndipdir\tdip\n60\t45\n", kAzimuth0).output,
            "\"sep=\t\"\ndipdir\tdip\tapparent_dip\tsymbol\terror\n60\t45\t26.57\t\\\t\n");
  // Excel for Mac's CR-only lines, in and out; rows numbered by them.
  const TableRunCapture mac = RunOn("dipdir,dip\r60,45\r60,x\r", kAzimuth0);
  EXPECT_EQ(mac.output.substr(0, mac.output.find("x,")),
            "dipdir,dip,apparent_dip,symbol,error\r60,45,26.57,\\,\r60,");
  EXPECT_TRUE(mac.errors.find("\nline 3: dip: ") != std::string::npos) << mac.errors;
  // Beyond the first block, an LF ends a line too, stray or within quotes,
  // whose quote it leaves open: written back, the table stays one of CR
  // endings, with as many lines.
  std::string longMac = "dipdir,dip\r";
  for (int row = 0; row < 12000; ++row) longMac += "60,45\r";
  const TableRunCapture longRun = RunOn(longMac + "60,45\n61,45\r\"a\nb\",60,45\r", kAzimuth0);
  EXPECT_NE(longRun.output.find("\r60,45,26.57,\\,\r61,45,25.86,\\,\r\"a\",,,,\"the quote"), std::string::npos)
      << longRun.output.substr(longRun.output.size() - 300);
  EXPECT_EQ(longRun.output.find('\n'), std::string::npos);
  EXPECT_NE(longRun.errors.find("\nline 12004: the quote that opens on this line is still open at an LF"),
            std::string::npos)
      << longRun.errors;
}

TEST(TableRun, RefusesAStrikeFarFromTheDipDirectionBesideIt) {
  const TableRunCapture run = RunOn("strike,dipdir,dip\n45,135,30\n46.5,135,30\n", kAzimuth0);
  EXPECT_EQ(run.status, kSomeRowsFailed);
  EXPECT_TRUE(run.errors.ends_with("\nline 3: strike 46.5 is more than 1° from dipdir 135 ± 90\n"))
      << run.errors;
}

// A stream read once only, as a pipe is: it cannot go back to its start.
class PipeBuffer : public std::streambuf {
 public:
  explicit PipeBuffer(std::string text) : text_(std::move(text)) {
    setg(text_.data(), text_.data(), text_.data() + text_.size());
  }

 private:
  std::string text_;
};

TableRunCapture RunOnPipe(const std::string& input, const TableOptions& options) {
  PipeBuffer pipe(input);
  std::istream in(&pipe);
  return CaptureRun(in, options);
}

// An English header and Chinese notes only after the first 64 KiB.
std::string LateChinese(const std::string& note) {
  std::string input = "note,dipdir,dip\n";
  while (input.size() < 70 * 1024) input += "plain,60,45\n";
  return input + note + ",60,45\n";
}

TEST(TableRun, TakesTheEncodingOfAFileFromAllOfIt) {
  // 测量 in GB18030.
  const TableRunCapture run = RunOn(LateChinese("\xB2\xE2\xC1\xBF"), kAzimuth0);
  EXPECT_EQ(run.status, kAllRowsComputed);
  EXPECT_TRUE(run.output.starts_with("\xEF\xBB\xBFnote,"));
  EXPECT_TRUE(run.output.ends_with("\n测量,60,45,26.57,\\,\n"));
}

TEST(TableRun, RefusesTheRowOfALateByteThatIsNoUtf8FromAPipe) {
  const TableRunCapture run = RunOnPipe(LateChinese("\xB2\xE2\xC1\xBF"), kAzimuth0);
  EXPECT_EQ(run.status, kSomeRowsFailed);
  EXPECT_TRUE(IsUtf8(run.output));
  EXPECT_FALSE(run.output.starts_with("\xEF\xBB\xBF"));
  const std::string error =
      "bytes that are no UTF-8 character (written as U+FFFD): the row is not computed";
  EXPECT_TRUE(run.output.ends_with("\n\uFFFD\uFFFD\uFFFD\uFFFD,60,45,,," + error + "\n"));
  EXPECT_TRUE(run.errors.ends_with(": " + error + "\n"));
  // The same bytes from a file make the table GB18030, and the row computes.
  EXPECT_EQ(RunOn(LateChinese("\xB2\xE2\xC1\xBF"), kAzimuth0).status, kAllRowsComputed);
}

TEST(TableRun, RefusesTheRowOfBytesThatAreNoGb18030Character) {
  // 倾向,倾角 in GB18030, then a lead byte with no trail byte.
  const TableRunCapture run =
      RunOn("\xC7\xE3\xCF\xF2,\xC7\xE3\xBD\xC7\n10,20\n\x81,10\n10,20\n", kAzimuth0);
  EXPECT_EQ(run.status, kSomeRowsFailed);
  EXPECT_EQ(run.output,
            "\xEF\xBB\xBF倾向,倾角,视倾角,绘图示意,错误\n10,20,19.72,\\,\n"
            "\uFFFD,10,,,含有不是 GB18030 字符的字节（写作 U+FFFD），此行不计算\n"
            "10,20,19.72,\\,\n");
  EXPECT_TRUE(run.errors.ends_with("第 3 行：含有不是 GB18030 字符的字节（写作 U+FFFD），此行不计算\n"));
}

TEST(TableRun, DecidesForGb18030WhenTheFirstBlockIsNoUtf8) {
  // 倾向 and 倾角 in GB18030; a UTF-8 character cut at the block's end would
  // still count as UTF-8, these bytes do not.
  const TableRunCapture run = RunOn("\xC7\xE3\xCF\xF2,\xC7\xE3\xBD\xC7\n10,20\n", kAzimuth0);
  EXPECT_EQ(run.output, "\xEF\xBB\xBF倾向,倾角,视倾角,绘图示意,错误\n10,20,19.72,\\,\n");
}

TEST(TableRun, NumbersRowsByTheLineTheyStartOn) {
  const TableRunCapture run = RunOn("note,dipdir,dip\r\n\"a\r\nb\",60,x\r\n\r\n\"c\nd\ne\",60,y\r\n", kAzimuth0);
  const std::string errors = AfterEncodingLine(run.errors);
  EXPECT_EQ(errors.substr(errors.find('\n') + 1),
            "line 2: dip: \"x\" is in none of this column's forms, needs a number from 0 to "
            "below 90 or degrees and minutes (45°30′)\n"
            "line 5: dip: \"y\" is in none of this column's forms, needs a number from 0 to "
            "below 90 or degrees and minutes (45°30′)\n");
}

TEST(TableRun, GivesAQuoteLeftOpenAsTheErrorOfTheRowItOpensOn) {
  const TableRunCapture run = RunOn("note,dipdir,dip\nok,60,45\n\"open,60,45\nok,60,45\n", kAzimuth0);
  const std::string error =
      "the quote that opens on this line is never closed: every line after it is in this row";
  EXPECT_EQ(run.status, kSomeRowsFailed);
  EXPECT_EQ(run.output,
            "note,dipdir,dip,apparent_dip,symbol,error\nok,60,45,26.57,\\,\n"
            "\"open,60,45\nok,60,45\n\",,,,," + error + "\n");
  EXPECT_TRUE(run.errors.ends_with("\nline 3: " + error + "\n"));
}

TEST(TableRun, WritesARowOfBlankFieldsBackAsABlankLine) {
  const TableRunCapture run =
      RunOn("note,dipdir,dip\n,,\n , ,\t\n\"\",,\nok,60,45\n\n", kAzimuth0);
  EXPECT_EQ(run.status, kAllRowsComputed);
  EXPECT_EQ(run.output,
            "note,dipdir,dip,apparent_dip,symbol,error\n,,\n , ,\t\n\"\",,\nok,60,45,26.57,\\,\n\n");
}

}  // namespace
}  // namespace quillomar
