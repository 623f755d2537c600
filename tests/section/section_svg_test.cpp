#include "section/section_svg.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <regex>
#include <string>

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

    // The midpoint at the distance along the section line, and above it by
    // the elevation over the lowest one, exaggerated.
    EXPECT_NEAR((tick.x1 + tick.x2) / 2 - section.x1, expected.distance * millimetresPerMetre,
                1e-3);
    EXPECT_NEAR(section.y1 - (tick.y1 + tick.y2) / 2,
                (*expected.elevation - kFixtureLowest) * kFixtureExaggeration * millimetresPerMetre, 1e-3);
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
  EXPECT_LT(ticks, static_cast<std::ptrdiff_t>(layout.height / 8) + 3);
}

}  // namespace
}  // namespace quillomar
