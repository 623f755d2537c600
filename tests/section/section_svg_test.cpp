#include "section/section_svg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "section/paper_layout.h"
#include "section_fixture.h"
#include "svg_ticks.h"

namespace quillomar {
namespace {

TEST(SectionSvgTest, EachTickAtItsPlaceAtTheApparentDipAsDrawnFallingAsItsSymbol) {
  const SectionDrawing drawing = FixtureDrawing(false);
  const std::string svg = SectionSvg(LayOut(drawing), false);
  const Segment section = SectionLineOf(svg);
  const double millimetresPerMetre = 1000.0 / kFixtureScale;
  EXPECT_NEAR(section.x2 - section.x1, SectionLength(kFixtureLine) * millimetresPerMetre, 1e-3);

  // The elevation at a height on the sheet, read from the left scale's
  // first figure, whose baseline stands 0.35 of its size below its mark.
  const std::vector<Label> figures = LabelsOf(LayerOf(svg, "ELEVATION_SCALE"));
  ASSERT_FALSE(figures.empty());
  const Label& figure = figures.front();
  const auto elevationAt = [&](double y) {
    return std::stod(figure.text) + (figure.y - 0.35 * figure.size - y) /
                                        (kFixtureExaggeration * millimetresPerMetre);
  };

  const std::map<long, Station> stations = StationsOf(svg);
  ASSERT_EQ(stations.size(), std::size(kFixtureStations));
  for (const DrawnStation& expected : drawing.stations) {
    SCOPED_TRACE(expected.name);
    ASSERT_TRUE(stations.count(expected.line));
    const Segment tick = stations.at(expected.line).tick;
    // Ordered left to right, with y upward.
    const bool reversed = tick.x2 < tick.x1;
    const double run = std::abs(tick.x2 - tick.x1);
    const double fall = reversed ? tick.y1 - tick.y2 : tick.y2 - tick.y1;
    EXPECT_NEAR(std::hypot(run, fall), kTickLength, 1e-3);
    EXPECT_NEAR(std::atan2(std::abs(fall), run) * 180 / std::numbers::pi,
                expected.dip->apparentDip, 0.01);
    const char symbol = std::abs(fall) < 1e-4 ? '-' : fall > 0 ? '\\' : '/';
    EXPECT_EQ(symbol, expected.dip->symbol);

    // The midpoint at the distance along the section line, and at the
    // elevation the scale gives there.
    EXPECT_NEAR((tick.x1 + tick.x2) / 2 - section.x1, expected.distance * millimetresPerMetre,
                1e-3);
    EXPECT_NEAR(elevationAt((tick.y1 + tick.y2) / 2), *expected.elevation, 1e-2);
    EXPECT_NE(stations.at(expected.line).texts.find(expected.dip->apparentDipText + "°"),
              std::string::npos);
  }
  EXPECT_NE(stations.at(5).texts.find(">S&lt;3&gt;<"), std::string::npos);
  for (const char symbol : {'\\', '/', '-'}) {
    EXPECT_TRUE(std::any_of(drawing.stations.begin(), drawing.stations.end(),
                            [&](const DrawnStation& s) { return s.dip->symbol == symbol; }))
        << "the fixture lacks " << symbol;
  }
}

// The shown form is the whole form without the stations' groups, their
// ticks and labels left in place; the groups of the map's marks stay.
TEST(SectionSvgTest, TheShownFormIsTheWholeWithoutTheStationsGroups) {
  SectionDrawing drawing = FixtureDrawing(true);
  for (const double distance : {0.0, 700.0, 1400.0, 2236.06}) {
    drawing.ground.push_back({distance, 100 + distance / 20});
  }
  drawing.crossings = {{false, "F1", 800, 800}, {true, "砂岩", 200, 900}, {true, "灰岩", 900, 2000}};
  const PaperLayout layout = LayOut(drawing);
  const std::string whole = SectionSvg(layout, true);
  std::ostringstream shown;
  WriteSectionSvg(layout, true, shown, SvgForm::Shown);

  ASSERT_EQ(StationsOf(whole).size(), drawing.stations.size());
  const std::string ungrouped = std::regex_replace(
      whole, std::regex("<g class=\"station\" data-line=\"[0-9]+\">\n((?:<(?:line|text) [^\n]*\n)*)</g>\n"), "$1");
  EXPECT_EQ(shown.str(), ungrouped);
  for (const char* group : {"<g class=\"crossing\"", "<g class=\"unit\""}) {
    EXPECT_NE(shown.str().find(group), std::string::npos) << group;
  }
}

TEST(SectionSvgTest, PrintsAtTrueScaleWithItsScaleEndsAndLanguage) {
  const PaperLayout layout = LayOut(FixtureDrawing(false));
  const std::string svg = SectionSvg(layout, false);
  std::smatch m;
  ASSERT_TRUE(std::regex_search(
      svg, m, std::regex(R"re(width="([0-9.]+)mm" height="([0-9.]+)mm" viewBox="0 0 ([0-9.]+) ([0-9.]+)")re")));
  EXPECT_EQ(m[1], m[3]);
  EXPECT_EQ(m[2], m[4]);
  EXPECT_TRUE(std::regex_search(
      svg, std::regex("<text class=\"note\"[^>]*>scale 1:10000, vertical exaggeration 2, stations "
                      "projected at right angles onto the section line from within 300 m of "
                      "it</text>")));
  // The right end's azimuth, and the left end's opposite one.
  EXPECT_TRUE(std::regex_search(svg, std::regex(R"(class="end-azimuth"[^>]*>63°<)")));
  EXPECT_TRUE(std::regex_search(svg, std::regex(R"(class="end-azimuth"[^>]*>243°<)")));
  EXPECT_TRUE(std::regex_search(svg, std::regex(R"(<line class="elevation-scale")")));
  EXPECT_TRUE(std::regex_search(svg, std::regex(R"(<line class="distance-scale")")));

  const std::string chinese = SectionSvg(LayOut(FixtureDrawing(true)), true);
  EXPECT_NE(chinese.find("xml:lang=\"zh-CN\""), std::string::npos);
  EXPECT_NE(chinese.find(">比例尺 1:10000，竖轴放大倍率 2，测点垂直投影到剖面线上，取自剖面线两侧 "
                         "300 米以内<"),
            std::string::npos);
  EXPECT_NE(chinese.find(">高程（米）<"), std::string::npos);
}

TEST(SectionSvgTest, ANamedSectionHasItsTitleAndItsNameAtEitherEnd) {
  for (const bool chinese : {false, true}) {
    SectionDrawing drawing = FixtureDrawing(chinese);
    drawing.name = "A";
    const std::string svg = SectionSvg(LayOut(drawing), chinese);
    EXPECT_TRUE(std::regex_search(
        svg, std::regex(chinese ? "<text class=\"title\"[^>]*>剖面 A–A′<"
                                : "<text class=\"title\"[^>]*>Section A–A′<")));
    // Each end's name beside its azimuth, to its left.
    std::smatch m;
    for (const auto& [name, azimuth] : {std::pair{"A", "243°"}, std::pair{"A′", "63°"}}) {
      ASSERT_TRUE(std::regex_search(
          svg, m,
          std::regex(std::string("<text class=\"end-name\" x=\"") + kNumber + "\" y=\"" +
                     kNumber + "\"[^>]*text-anchor=\"end\">" + name + "<")))
          << name;
      const double x = std::stod(m[1]);
      const double y = std::stod(m[2]);
      ASSERT_TRUE(std::regex_search(
          svg, m,
          std::regex(std::string("<text class=\"end-azimuth\" x=\"") + kNumber + "\" y=\"" +
                     kNumber + "\"[^>]*>" + azimuth + "<")));
      EXPECT_EQ(std::stod(m[2]), y);
      EXPECT_LT(x, std::stod(m[1]));
      EXPECT_GT(x, std::stod(m[1]) - 10);
    }
  }
  EXPECT_EQ(SectionSvg(LayOut(FixtureDrawing(false)), false).find("class=\"title\""),
            std::string::npos);
}

TEST(SectionSvgTest, TheNoteTellsTheProjectionAndFitsOnAShortSectionsSheet) {
  SectionDrawing drawing = FixtureDrawing(false);
  drawing.projection = Projection::Strike;
  drawing.band.reset();
  drawing.line = {{0, 0}, {2, 0}};
  drawing.scale = 1000;
  drawing.stations.resize(1);
  drawing.stations[0].distance = 1;
  const std::string svg = SectionSvg(LayOut(drawing), false);
  std::smatch m;
  ASSERT_TRUE(std::regex_search(
      svg, m,
      std::regex(R"re(viewBox="0 0 ([0-9.]+) [0-9.]+"[^]*<text class="note" x="([0-9.]+)" y="[0-9.]+" font-size="([0-9.]+)" text-anchor="start">([^<]*)<)re")));
  EXPECT_EQ(m[4],
            "scale 1:1000, vertical exaggeration 2, stations projected along their strike onto "
            "the section line from any distance");
  // Each character 0.6 of the font's size, and room to spare.
  EXPECT_LT(std::stod(m[2]) + static_cast<double>(m[4].length()) * 0.6 * std::stod(m[3]), std::stod(m[1]));
}

// The figures of one elevation scale, bottom up, by their anchor: "end" on
// the left, "start" on the right.
std::vector<Label> ElevationFigures(const std::string& svg, const std::string& anchor) {
  std::vector<Label> figures;
  for (const Label& label : LabelsOf(LayerOf(svg, "ELEVATION_SCALE"))) {
    if (label.anchor == anchor) figures.push_back(label);
  }
  return figures;
}

TEST(SectionSvgTest, ElevationScalesAtRoundFiguresOnBothEndsAndSeaLevel) {
  SectionDrawing drawing = FixtureDrawing(false);
  const double elevations[] = {-43.5, 242.1, 300.2, 46.3, 120};
  for (std::size_t i = 0; i < drawing.stations.size(); ++i) {
    drawing.stations[i].elevation = elevations[i];
  }
  const std::string svg = SectionSvg(LayOut(drawing), false);
  const std::vector<Label> left = ElevationFigures(svg, "end");
  const std::vector<Label> right = ElevationFigures(svg, "start");
  ASSERT_GE(left.size(), 3u);
  ASSERT_EQ(left.size(), right.size());
  const double step = std::stod(left[1].text) - std::stod(left[0].text);
  const double power = std::pow(10.0, std::floor(std::log10(step)));
  EXPECT_TRUE(step == power || step == 2 * power || step == 5 * power) << step;
  for (std::size_t i = 0; i < left.size(); ++i) {
    EXPECT_EQ(left[i].text, right[i].text);
    EXPECT_EQ(left[i].y, right[i].y);
    EXPECT_NEAR(std::fmod(std::stod(left[i].text), step), 0, 1e-9) << left[i].text;
    if (i > 0) {
      EXPECT_NEAR(std::stod(left[i].text) - std::stod(left[i - 1].text), step, 1e-9);
      EXPECT_GE(left[i - 1].y - left[i].y, 8 - 1e-9);  // no closer than 8 mm
    }
  }
  // From the round figure at or below the lowest to the one at or above the
  // highest.
  EXPECT_LE(std::stod(left.front().text), -43.5);
  EXPECT_GT(std::stod(left.front().text), -43.5 - step);
  EXPECT_GE(std::stod(left.back().text), 300.2);
  EXPECT_LT(std::stod(left.back().text), 300.2 + step);

  // Sea level across the section at the figure 0.
  const Segment section = SectionLineOf(svg);
  std::smatch m;
  ASSERT_TRUE(std::regex_search(svg, m, std::regex("<line class=\"sea-level\"" + kEnds)));
  const Segment sea = SegmentOf(m, 1);
  const auto zero = std::find_if(left.begin(), left.end(), [](const Label& l) { return l.text == "0"; });
  ASSERT_NE(zero, left.end());
  EXPECT_NEAR(sea.y1, zero->y - 0.35 * zero->size, 1e-3);
  EXPECT_EQ(sea.y1, sea.y2);
  EXPECT_EQ(sea.x1, section.x1);
  EXPECT_EQ(sea.x2, section.x2);

  // None where the sheet lies wholly above it.
  EXPECT_EQ(SectionSvg(LayOut(FixtureDrawing(false)), false).find("<line class=\"sea-level\""),
            std::string::npos);
}

TEST(SectionSvgTest, DistancesInKilometresPastTenWithTheUnitOnceAndClearOfTheLastFigure) {
  struct Case {
    double length;  // metres
    long scale;
    std::vector<std::string> figures;
    const char* unit;
  };
  for (const Case& c : {
           Case{2236.068, 10000, {"0", "200", "400", "600", "800", "1000", "1200", "1400", "1600",
                                  "1800", "2000", "2200"}, "m"},
           Case{120000, 300000, {"0", "10", "20", "30", "40", "50", "60", "70", "80", "90", "100",
                                 "110", "120"}, "km"},
           Case{10500, 50000, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}, "km"},
       }) {
    SCOPED_TRACE(c.length);
    SectionDrawing drawing = FixtureDrawing(false);
    drawing.line = {{0, 0}, {c.length, 0}};
    drawing.scale = c.scale;
    const std::string svg = SectionSvg(LayOut(drawing), false);
    std::vector<std::string> figures;
    std::vector<Label> units;
    double lastEdge = 0;
    for (const Label& label : LabelsOf(LayerOf(svg, "DISTANCE_SCALE"))) {
      if (label.anchor == "middle") {
        figures.push_back(label.text);
        lastEdge = label.x + static_cast<double>(label.text.size()) * 0.6 * label.size / 2;
      } else {
        units.push_back(label);
      }
    }
    EXPECT_EQ(figures, c.figures);
    ASSERT_EQ(units.size(), 1u);
    EXPECT_EQ(units[0].text, c.unit);
    EXPECT_GT(units[0].x, lastEdge);
    EXPECT_GT(units[0].x, SectionLineOf(svg).x2);
  }
}

TEST(SectionSvgTest, WithoutElevationsOneLevelAndNoElevationScale) {
  SectionDrawing drawing = FixtureDrawing(false);
  for (DrawnStation& station : drawing.stations) station.elevation.reset();
  const std::string svg = SectionSvg(LayOut(drawing), false);
  EXPECT_EQ(svg.find("<line class=\"elevation-scale\""), std::string::npos);
  const Segment section = SectionLineOf(svg);
  for (const auto& [line, station] : StationsOf(svg)) {
    EXPECT_NEAR((station.tick.y1 + station.tick.y2) / 2, section.y1, 1e-3) << line;
  }
}

TEST(SectionSvgTest, ElevationsFarFromSeaLevelGetBoundedFigures) {
  // Past 2^53 hundreds of metres, a count of round figures stepped up by
  // one stands still; 16 384 m between the two doubles is 3 277 mm of sheet.
  SectionDrawing drawing = FixtureDrawing(false);
  for (DrawnStation& station : drawing.stations) station.elevation = 1e20;
  drawing.stations.back().elevation = std::nextafter(1e20, 2e20);
  const PaperLayout layout = LayOut(drawing);
  const std::string svg = SectionSvg(layout, false);
  std::ptrdiff_t ticks = 0;
  for (std::size_t at = 0; (at = svg.find("<line class=\"elevation-scale\"", at)) != std::string::npos;
       ++at) {
    ++ticks;
  }
  EXPECT_GT(ticks, 100);
  // A scale at either end.
  EXPECT_LT(ticks, 2 * static_cast<std::ptrdiff_t>(layout.height / 8) + 3);
}

}  // namespace
}  // namespace quillomar
