#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "second_formula.h"
#include "svg_ticks.h"
#include "table/run/table_run.h"
#include "tests/support/table_run_capture.h"

namespace quillomar {
namespace {

std::vector<std::vector<std::string>> Rows(const std::string& csv) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream lines(csv);
  for (std::string line; std::getline(lines, line);) {
    std::vector<std::string>& fields = rows.emplace_back();
    std::istringstream cells(line);
    for (std::string cell; std::getline(cells, cell, ',');) fields.push_back(cell);
    if (!line.empty() && line.back() == ',') fields.emplace_back();
  }
  return rows;
}

// The whole file, closed again: Windows removes no open file.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TableOptions Along(const std::string& line) { return OptionsOf({"--section-line", line}); }

// Stations of a Gauss-Krüger zone 38 map, around a section from SW to NE.
constexpr SectionLine kLine{{500000, 3000000}, {502500, 3001000}};
const std::string kLineText = "500000,3000000,502500,3001000";
constexpr MapPoint kStations[] = {
    {500120, 3000300}, {500610, 3000180}, {501050, 3000720},
    {501480, 3000420}, {502900, 3000950}, {499700, 3000000},
};

struct Naming {
  const char* east;
  const char* north;
  const char* eastPrefix;  // a zone number before the easting
};

class CoordinateNaming : public testing::TestWithParam<Naming> {};

TEST_P(CoordinateNaming, DistanceAndOffsetAsASecondComputationGives) {
  const Naming& n = GetParam();
  // The northing first, as Chinese surveying writes X before Y.
  std::string table = std::string("点号,") + n.north + "," + n.east + ",倾向,倾角\n";
  for (std::size_t i = 0; i < std::size(kStations); ++i) {
    table += "P" + std::to_string(i) + "," + std::to_string(kStations[i].north) + "," + n.eastPrefix +
             std::to_string(kStations[i].east) + ",120,35\n";
  }
  const std::string line = std::string(n.eastPrefix) + "500000,3000000," + n.eastPrefix +
                           "502500,3001000";
  const TableRunCapture run = RunOn(table, Along(line));
  ASSERT_EQ(run.status, kAllRowsComputed) << run.errors;
  const auto rows = Rows(run.output);
  ASSERT_EQ(rows.size(), std::size(kStations) + 1);
  EXPECT_EQ(rows[0][5], "剖面距离");
  EXPECT_EQ(rows[0][6], "偏离剖面");
  EXPECT_EQ(rows[0][7], "视倾角");
  for (std::size_t i = 0; i < std::size(kStations); ++i) {
    const StationPlace expected = ByTriangle(kLine, kStations[i]);
    EXPECT_NEAR(std::stod(rows[i + 1][5]), *expected.distance, 0.005 + 1e-6) << i;
    EXPECT_NEAR(std::stod(rows[i + 1][6]), expected.offset, 0.005 + 1e-6) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    SectionTable, CoordinateNaming,
    testing::Values(Naming{"easting", "northing", ""}, Naming{"x", "y", ""},
                    Naming{"XCoord", "YCoord", ""}, Naming{"东坐标", "北坐标", ""},
                    // Y with its zone number in front, on every row and the line.
                    Naming{"Y坐标", "X坐标", "38"}, Naming{"Y坐标", "X坐标", ""}));

// A line in other coordinates than its table: the table's eastings with or
// without a zone number in front, and the line's.
struct FarLine {
  const char* station;
  const char* east;
  const char* north;
  const char* tablePrefix;
  const char* line;
  std::vector<std::string> said;  // what the one message says
  const char* unsaid;             // and does not
};

class LineFarFromTheTable : public testing::TestWithParam<FarLine> {};

TEST_P(LineFarFromTheTable, ExitsWithOneAndAsksAboutTheCoordinates) {
  const FarLine& f = GetParam();
  std::string table = std::string(f.station) + "," + f.north + "," + f.east + ",dipdir,dip\n";
  for (const MapPoint& station : kStations) {
    table += "P," + std::to_string(station.north) + "," + f.tablePrefix +
             std::to_string(station.east) + ",120,35\n";
  }
  const TableRunCapture run = RunOn(table, Along(f.line));
  EXPECT_EQ(run.status, kSomeRowsFailed) << run.errors;
  EXPECT_EQ(Rows(run.output).size(), std::size(kStations) + 1);
  for (const std::string& said : f.said) {
    EXPECT_NE(run.errors.find(said), std::string::npos) << said << "\n" << run.errors;
  }
  EXPECT_EQ(run.errors.find(f.unsaid), std::string::npos) << run.errors;
}

INSTANTIATE_TEST_SUITE_P(
    SectionTable, LineFarFromTheTable,
    testing::Values(
        FarLine{"点号", "Y坐标", "X坐标", "38", "500000,3000000,502500,3001000",
                {"没有测点在剖面长 2692.58 米之内：最近的第 ", "剖面线与表格用的是同一坐标吗",
                 "表格的 Y坐标 前带有带号 38，剖面线的东坐标没有"},
                "zone"},
        FarLine{"station", "easting", "northing", "", "38500000,3000000,38502500,3001000",
                {"no station lies within the section's length, 2692.58 m, of the line",
                 "Do the line and the table use the same coordinates?",
                 "The line's easting carries the zone number 38 before its value and the "
                 "table's easting does not."},
                "带号"},
        // Far, but written alike: a zone is not guessed.
        FarLine{"station", "easting", "northing", "", "600000,3000000,602500,3001000",
                {"the nearest, line 6, is", "Do the line and the table use the same coordinates?"},
                "zone"},
        // Northings carry no zone number: seven digits against six.
        FarLine{"station", "easting", "northing", "", "500000,300000,502500,301000",
                {"Do the line and the table use the same coordinates?"}, "zone"}));

TEST(SectionTable, TheSectionAzimuthIsTheLinesAndTheDipTheWindows) {
  const std::string table = "station,easting,northing,dipdir,dip\nS1,500120,3000300,60,45\n";
  const TableRunCapture run = RunOn(table, Along(kLineText));
  ASSERT_EQ(run.status, kAllRowsComputed);
  // 68.198590513648... degrees, given at full precision as the azimuth.
  const TableRunCapture same =
      RunOn(table, OptionsOf({"--section-azimuth", "68.19859051364818"}));
  EXPECT_EQ(Rows(run.output)[1][7], Rows(same.output)[1][5]);
  EXPECT_EQ(Rows(run.output)[1][8], Rows(same.output)[1][6]);
  EXPECT_NE(run.errors.find("68.19859051364818"), std::string::npos);
}

TEST(SectionTable, AlongTheStrikeMeetsWhereASecondComputationDoes) {
  std::string table = "station,easting,northing,strike,dip\n";
  const double strikes[] = {10, 150, 200, 68.5, 340, 249};  // 68.5 and 249 run along the section
  for (std::size_t i = 0; i < std::size(kStations); ++i) {
    std::ostringstream row;
    row << "P" << i << ',' << kStations[i].east << ',' << kStations[i].north << ','
        << strikes[i] << ",40\n";
    table += row.str();
  }
  TableOptions options = Along(kLineText);
  options.section.projection = Projection::Strike;
  const TableRunCapture run = RunOn(table, options);
  EXPECT_EQ(run.status, kSomeRowsFailed);
  const auto rows = Rows(run.output);
  for (std::size_t i = 0; i < std::size(kStations); ++i) {
    SCOPED_TRACE(i);
    const auto& row = rows[i + 1];
    EXPECT_NEAR(std::stod(row[6]), ByTriangle(kLine, kStations[i]).offset, 0.005 + 1e-6);
    EXPECT_FALSE(row[7].empty());  // the apparent dip all the same
    const double between = std::abs(std::remainder(strikes[i] - 68.19859051364818, 180.0));
    if (between <= 1) {
      EXPECT_TRUE(row[5].empty());
      EXPECT_NE(row[9].find("strike"), std::string::npos);
      EXPECT_NE(run.errors.find("line " + std::to_string(i + 2) + ": strike"), std::string::npos);
    } else {
      EXPECT_NEAR(std::stod(row[5]), ByCramer(kLine, kStations[i], strikes[i]), 0.005 + 1e-6);
      EXPECT_TRUE(row[9].empty());
    }
  }
}

TEST(SectionTable, BadCoordinatesAreTheRowsError) {
  const TableRunCapture run = RunOn(
      "station,easting,northing,elevation,dipdir,dip\n"
      "A,500100,,10,60,45\nB,500100,3000100,ten,60,45\nC,5001OO,3000100,10,60,45\n"
      "D,500100,3000100,10,60,45\n",
      Along(kLineText));
  EXPECT_EQ(run.status, kSomeRowsFailed);
  const auto rows = Rows(run.output);
  for (const char* message : {"line 2: northing: blank", "line 3: elevation: \"ten\" is not a number",
                              "line 4: easting: \"5001OO\" is not a number"}) {
    EXPECT_NE(run.errors.find(message), std::string::npos) << message;
  }
  EXPECT_TRUE(rows[1][6].empty());
  EXPECT_TRUE(rows[4][10].empty());
  EXPECT_FALSE(rows[4][6].empty());
}

// On a line due east from the origin, the distance is the easting and the
// offset minus the northing, exactly; each is written as its exact binary
// value rounded to the centimetre, ties to even, as the dip's display text is.
TEST(SectionTable, DistancesAndOffsetsRoundTheirExactValueToTheCentimetre) {
  struct Case {
    const char* easting;
    const char* northing;
    const char* distance;
    const char* offset;
  };
  const Case cases[] = {
      {"0.125", "0.125", "0.12", "-0.12"},  // exact ties go to the even digit
      {"0.375", "0.001", "0.38", "0.00"},   // no "-0.00"
      {"2.675", "0", "2.67", "0.00"},       // below the half, though 2.675 * 100 gives 267.5
      {"1.005", "-1.005", "1.00", "1.00"},
      {"1e100", "0", "10000000000000000159028911097599180468360808563945281389781327557747838772"
                      "170381060813469985856815104.00", "0.00"},
  };
  std::string table = "station,easting,northing,dipdir,dip\n";
  for (const Case& c : cases) table += std::string("S,") + c.easting + "," + c.northing + ",60,45\n";
  const TableRunCapture run = RunOn(table, Along("0,0,1000,0"));
  EXPECT_EQ(run.status, kAllRowsComputed) << run.errors;
  const auto rows = Rows(run.output);
  ASSERT_EQ(rows.size(), std::size(cases) + 1);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(rows[i + 1][5], cases[i].distance) << cases[i].easting;
    EXPECT_EQ(rows[i + 1][6], cases[i].offset) << cases[i].northing;
  }
}

TEST(SectionTable, ASemicolonTableWritesItsCommaAndAChineseOneSpeaksChinese) {
  const std::filesystem::path folder =
      std::filesystem::path(testing::TempDir()) / "quillomar_section_comma_test";
  std::filesystem::create_directories(folder);
  TableOptions options = Along(kLineText);
  options.section.band = 100;
  options.section.svg = NamedFile{"c.svg", folder / "c.svg"};
  const TableRunCapture run = RunOn(
      "测点;东坐标;北坐标;倾向;倾角\nA;500120,5;3000300;120;35,5\nB;500610;3000180;300;42\n",
      options);
  EXPECT_EQ(run.status, kAllRowsComputed) << run.errors;
  std::istringstream lines(run.output);
  std::string header, first;
  std::getline(lines, header);
  std::getline(lines, first);
  EXPECT_EQ(header, "测点;东坐标;北坐标;倾向;倾角;剖面距离;偏离剖面;视倾角;绘图示意;错误");
  // 600 000 / 2692.582 m along and -630 000 / 2692.582 m off for (120, 300)
  // from the left end; the half metre east adds 0.464 and 0.186 m.
  EXPECT_EQ(first.substr(0, first.find(";\\")), "A;500120,5;3000300;120;35,5;223,30;-233,79;23,8");
  EXPECT_NE(run.errors.find("第 2 行：未画入剖面图：偏离剖面 -233,79 米"), std::string::npos)
      << run.errors;
  const std::string svg = ReadFile(folder / "c.svg");
  EXPECT_NE(svg.find("比例尺 1:10000，竖轴放大倍率 1，测点垂直投影到剖面线上，取自剖面线两侧 100 米以内"),
            std::string::npos);
  EXPECT_EQ(StationsOf(svg).size(), 1u);
  std::filesystem::remove_all(folder);
}

struct Refusal {
  const char* header;
  TableOptions options;
  const char* message;
};

class SectionRefusal : public testing::TestWithParam<Refusal> {};

TEST_P(SectionRefusal, ExitsWithTwoAndWritesNothing) {
  const Refusal& r = GetParam();
  const TableRunCapture run = RunOn(std::string(r.header) + "\n1,2,3,4,5\n", r.options);
  EXPECT_EQ(run.status, kTableUnusable);
  EXPECT_EQ(run.output, "");
  EXPECT_NE(run.errors.find(r.message), std::string::npos) << run.errors;
}

// The options of a command line with the section line `line`.
TableOptions With(const char* line, std::vector<std::string> more = {}) {
  more.insert(more.begin(), {"--section-line", line});
  return OptionsOf(more);
}

const char* const kTable = "easting,northing,dipdir,dip,station";

INSTANTIATE_TEST_SUITE_P(
    SectionTable, SectionRefusal,
    testing::Values(
        Refusal{kTable, With("1,2,1,2"), "two ends are one point"},
        Refusal{kTable, With("1,2,3"), "is not X1,Y1,X2,Y2"},
        Refusal{kTable, With("1,2,3,4,5"), "is not X1,Y1,X2,Y2"},
        Refusal{kTable, With("1;2;3;4"), "is not X1,Y1,X2,Y2"},
        Refusal{kTable, With("1,2,3,x"), "is not X1,Y1,X2,Y2"},
        Refusal{"x,dipdir,dip,a,b", With("0,0,1,1"), "needs coordinates"},
        Refusal{"easting,northing,dipdir,dip,section azimuth", With("0,0,1,1"),
                "\"section azimuth\" cannot too"},
        Refusal{kTable,
                With("0,0,1,1", {"--section-azimuth", "30"}),
                "--section-azimuth cannot too"},
        Refusal{kTable,
                With("0,0,1,1", {"--band", "-1"}),
                "--band: \"-1\""},
        Refusal{kTable, With("0,1e309,1,1"),
                "--section-line: 1e309 is out of range, needs X1,Y1,X2,Y2, the left and the right "
                "end's easting and northing in metres"},
        Refusal{kTable, With("0,0,1,1", {"--band=1e309"}),
                "--band: 1e309 is out of range, needs a number of metres, 0 or more"},
        Refusal{kTable,
                With("0,0,1,1", {"--scale", "2500.5"}),
                "--scale: \"2500.5\""},
        Refusal{kTable,
                With("0,0,1,1", {"--scale", "0"}), "--scale"},
        Refusal{kTable,
                With("0,0,1,1", {"--projection", "normal"}),
                "--projection: \"normal\""},
        Refusal{kTable,
                OptionsOf({"--band", "10"}),
                "--band needs --section-line"},
        Refusal{"easting,northing,dipdir,dip,exaggeration",
                With("0,0,1,1", {"--svg", "a.svg"}),
                "a drawing has one exaggeration"}));

TEST(SectionTable, TheDrawingHoldsTheStationsWithinTheBandAndTheEnds) {
  const std::filesystem::path folder =
      std::filesystem::path(testing::TempDir()) / "quillomar_section_table_test";
  std::filesystem::create_directories(folder);
  std::string table = "station,easting,northing,elevation,dipdir,dip\n";
  for (std::size_t i = 0; i < std::size(kStations); ++i) {
    std::ostringstream row;
    row << "P" << i << ',' << kStations[i].east << ',' << kStations[i].north << ','
        << 200 + 10 * i << ',' << 40 * i << ",50\n";
    table += row.str();
  }
  TableOptions options = Along(kLineText);
  options.exaggeration = 2;
  options.section.band = 250;
  options.section.svg = NamedFile{"s.svg", folder / "s.svg"};
  options.section.dxf = NamedFile{"s.dxf", folder / "s.dxf"};
  const TableRunCapture run = RunOn(table, options);
  EXPECT_EQ(run.status, kAllRowsComputed) << run.errors;

  // Line 4 (P2) lies 278.5 m off the line; P4 beyond the right end, P5
  // before the left one.
  for (const char* note : {"line 4: left out of the drawing: -278.54 m off the section line",
                           "line 6: left out of the drawing: its place", "line 7: left out"}) {
    EXPECT_NE(run.errors.find(note), std::string::npos) << note << "\n" << run.errors;
  }
  const std::string svg = ReadFile(folder / "s.svg");
  const auto stations = StationsOf(svg);
  std::vector<long> lines;
  for (const auto& [line, station] : stations) lines.push_back(line);
  EXPECT_EQ(lines, (std::vector<long>{2, 3, 5}));

  // Each tick at the row's apparent dip as the table writes it (two decimals).
  const auto rows = Rows(run.output);
  const Segment section = SectionLineOf(svg);
  for (const auto& [line, station] : stations) {
    const auto& row = rows[static_cast<std::size_t>(line - 1)];
    const Segment& t = station.tick;
    const double angle =
        std::atan2(std::abs(t.y2 - t.y1), std::abs(t.x2 - t.x1)) * 180 / std::numbers::pi;
    EXPECT_NEAR(angle, std::stod(row[8]), 0.005 + 1e-3) << line;
    // At 1:10 000 (the 2.69 km section is 269 mm long), a metre is 0.1 mm.
    EXPECT_NEAR((t.x1 + t.x2) / 2 - section.x1, std::stod(row[6]) * 0.1, 0.0005 + 1e-3) << line;
    // The attitude as the row gives it.
    EXPECT_NE(station.texts.find(">" + row[4] + "∠50<"), std::string::npos) << station.texts;
  }
  EXPECT_TRUE(std::filesystem::file_size(folder / "s.dxf") > 1000);
  std::filesystem::remove_all(folder);
}

TEST(SectionTable, TheSectionsLengthIsWrittenWholeHoweverLong) {
  const TableRunCapture run =
      RunOn("station,easting,northing,dipdir,dip\nS1,0,0,60,45\n", Along("0,0,1e300,0"));
  EXPECT_TRUE(std::regex_search(run.errors,
                                std::regex(R"(\(the section is 1[0-9]{300}\.00 m long\)\n)")))
      << run.errors;
}

// A run along `line` that draws an SVG, and the SVG, read from a folder
// of the test's own.
struct DrawnRun {
  TableRunCapture run;
  std::string svg;
};

DrawnRun RunDrawn(const std::string& table, const char* line) {
  const std::filesystem::path folder =
      std::filesystem::path(testing::TempDir()) /
      ("quillomar_section_" +
       std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
  std::filesystem::create_directories(folder);
  TableOptions options = Along(line);
  options.section.svg = NamedFile{"s.svg", folder / "s.svg"};
  DrawnRun drawn{RunOn(table, options), ReadFile(folder / "s.svg")};
  std::filesystem::remove_all(folder);
  return drawn;
}

TEST(SectionTable, AStationWithoutADipIsDrawnWithItsNameAlone) {
  const auto [run, svg] = RunDrawn(
      "station,easting,northing,elevation,dipdir,dip\nA,200,0,190,60,45\nB,600,0,160,,\n",
      "0,0,1000,0");
  EXPECT_EQ(run.status, kSomeRowsFailed);
  const auto stations = StationsOf(svg);
  ASSERT_EQ(stations.size(), 1u);
  EXPECT_TRUE(stations.count(2));
  EXPECT_NE(svg.find("<g class=\"station\" data-line=\"3\">\n<text class=\"name\""),
            std::string::npos)
      << svg;
  // At its place and elevation all the same: 400 m along and 30 m below A
  // at 1:5 000, 80 mm and 6 mm on the sheet.
  std::map<long, std::pair<double, double>> names;
  const std::regex name("data-line=\"([0-9]+)\">\n(?:<line[^\n]*\n)?<text class=\"name\" x=\"" +
                        kNumber + "\" y=\"" + kNumber + "\"");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), name); it != std::sregex_iterator();
       ++it) {
    names[std::stol((*it)[1])] = {std::stod((*it)[2]), std::stod((*it)[3])};
  }
  ASSERT_EQ(names.size(), 2u);
  EXPECT_NEAR(names[3].first - names[2].first, 80, 1e-3);
  EXPECT_NEAR(names[3].second - names[2].second, 6, 1e-3);
}

TEST(SectionTable, FromAStrikeTheAttitudeGivesTheDipDirectionOnTheRight) {
  const auto [run, svg] = RunDrawn(
      "station,easting,northing,strike,dip\nA,200,0,30,45\nB,600,0,300.5,12\n", "0,0,1000,0");
  EXPECT_EQ(run.status, kAllRowsComputed) << run.errors;
  const auto stations = StationsOf(svg);
  ASSERT_EQ(stations.size(), 2u);
  EXPECT_NE(stations.at(2).texts.find(">120∠45<"), std::string::npos) << stations.at(2).texts;
  EXPECT_NE(stations.at(3).texts.find(">30.5∠12<"), std::string::npos) << stations.at(3).texts;
}

TEST(SectionTable, PastTwentyRowsLeftOutTheRestAreCounted) {
  std::string table = "station,easting,northing,dipdir,dip\n";
  for (int i = 0; i < 30; ++i) table += "S," + std::to_string(200 + i) + ",0,60,45\n";
  table += "T,50,0,60,45\n";
  const auto [run, svg] = RunDrawn(table, "0,0,100,0");
  EXPECT_EQ(run.status, kAllRowsComputed) << run.errors;
  std::istringstream lines(run.errors);
  std::vector<std::string> named;
  for (std::string line; std::getline(lines, line);) {
    if (line.find("left out of the drawing") != std::string::npos) named.push_back(line);
  }
  ASSERT_EQ(named.size(), 21u) << run.errors;
  EXPECT_EQ(named.front().substr(0, 8), "line 2: ");
  EXPECT_EQ(named[19].substr(0, 9), "line 21: ");
  EXPECT_EQ(named.back(), "quillomar-table: left out of the drawing: 10 more rows, not named");
  EXPECT_EQ(StationsOf(svg).size(), 1u);
}

struct DrawingRefusal {
  const char* rows;  // easting, northing, elevation, dip direction, dip
  const char* line;
  void (*set)(TableOptions&);
  const char* message;
};

class RefusedDrawing : public testing::TestWithParam<DrawingRefusal> {};

TEST_P(RefusedDrawing, ExitsWithTwoAndWritesNoDrawing) {
  const DrawingRefusal& r = GetParam();
  // One folder for each case, as ctest runs them side by side.
  std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
  std::replace(name.begin(), name.end(), '/', '_');
  const std::filesystem::path folder =
      std::filesystem::path(testing::TempDir()) / ("quillomar_section_refused_" + name);
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  TableOptions options = Along(r.line);
  options.section.svg = NamedFile{"r.svg", folder / "r.svg"};
  options.section.dxf = NamedFile{"r.dxf", folder / "r.dxf"};
  r.set(options);
  const TableRunCapture run =
      RunOn(std::string("easting,northing,elevation,dipdir,dip\n") + r.rows, options);
  EXPECT_EQ(run.status, kTableUnusable);
  EXPECT_NE(run.errors.find(std::string("quillomar-table: ") + r.message), std::string::npos)
      << run.errors;
  EXPECT_TRUE(std::filesystem::is_empty(folder));
  std::filesystem::remove_all(folder);
}

void Unchanged(TableOptions&) {}

INSTANTIATE_TEST_SUITE_P(
    SectionTable, RefusedDrawing,
    testing::Values(
        DrawingRefusal{"10,0,5,60,45\n", "0,0,100,0",
                       [](TableOptions& o) { o.section.scale = 50; },
                       "--scale 50: a section is drawn at 1:100 or smaller"},
        DrawingRefusal{"10,0,5,60,45\n", "0,0,100,0",
                       [](TableOptions& o) { o.exaggeration = 0.0; },
                       "--exaggeration 0: a drawing needs an exaggeration of 0.000001 or more"},
        DrawingRefusal{"10,0,5,60,45\n20,0,6,60,45\n", "0,0,100,0",
                       [](TableOptions& o) { o.exaggeration = 1e-309; },
                       "--exaggeration 1e-309: a drawing needs"},
        DrawingRefusal{"0.2,0,5,60,45\n", "0,0,0.5,0.5", Unchanged,
                       "--section-line: the section is 0.7071067811865476 m long; a drawing "
                       "needs 1 m or more"},
        // A GIS's no-data value and an absurd height: refused at once, not laid out.
        DrawingRefusal{"10,0,-3.4028235e38,60,45\n20,0,1e300,60,45\n30,0,5,60,45\n",
                       "0,0,100,0", Unchanged,
                       "the sheet would be 1e+300 mm high, more than 10000 mm: the elevations run from "
                       "-3.4028235e+38 m (line 2) to 1e+300 m (line 3) at an "
                       "exaggeration of 1"},
        // A northing pasted into the elevation column: 300 m of sheet at 1:10 000.
        DrawingRefusal{"500120,3000300,212,120,35\n500610,3000180,3000180,300,42\n",
                       "500000,3000000,502500,3001000", Unchanged,
                       "the sheet would be 300047 mm high, more than 10000 mm: the elevations "
                       "run from 212 m (line 2) to 3000180 m (line 3)"},
        DrawingRefusal{"10,0,1e10,60,45\n", "0,0,100,0",
                       [](TableOptions& o) { o.exaggeration = 1e300; },
                       "the elevation 1e+10 m of line 2 times the exaggeration 1e+300 is beyond "
                       "any coordinate of a drawing"},
        DrawingRefusal{"5e11,0,5,60,45\n", "0,0,1e12,0",
                       [](TableOptions& o) { o.section.scale = 100000; },
                       "--scale 100000: the sheet would be 10000000067 mm wide, more than "
                       "10000 mm"},
        DrawingRefusal{"5,0,5,60,45\n", "0,0,1e300,0", Unchanged,
                       "--section-line: the section is 1e+300 m long, a sheet 1e+297 mm wide "
                       "even at 1:1000000, more than 10000 mm"}));

}  // namespace
}  // namespace quillomar
