// Labels read back from the SVG alone, by its coordinates and font sizes:
// a CJK character as wide as the size, any other 0.6 of it, each text from
// 0.8 of its size above its baseline to 0.2 below.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "section/number_text.h"
#include "section/paper_layout.h"
#include "section/section_svg.h"
#include "section_fixture.h"
#include "svg_ticks.h"

namespace quillomar {
namespace {

struct Box {
  double left, top, right, bottom;  // SVG's millimetres, y downward
  std::string text;
};

// The characters of an SVG text, its entities as one each.
std::string Unescaped(std::string text) {
  for (const auto& [entity, c] : {std::pair{"&lt;", "<"}, std::pair{"&gt;", ">"},
                                  std::pair{"&quot;", "\""}, std::pair{"&amp;", "&"}}) {
    for (std::size_t at; (at = text.find(entity)) != std::string::npos;) text.replace(at, std::string(entity).size(), c);
  }
  return text;
}

std::vector<Box> TextsOf(const std::string& svg) {
  const std::regex text("<text class=\"[a-z-]+\" x=\"" + kNumber + "\" y=\"" + kNumber +
                        "\" font-size=\"" + kNumber + "\" text-anchor=\"([a-z]+)\">([^<]*)</text>");
  std::vector<Box> boxes;
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), text); it != std::sregex_iterator();
       ++it) {
    const double x = std::stod((*it)[1]);
    const double y = std::stod((*it)[2]);
    const double size = std::stod((*it)[3]);
    const std::string content = Unescaped((*it)[5]);
    double width = 0;
    for (const char c : content) {
      const auto byte = static_cast<unsigned char>(c);
      if ((byte & 0xC0) != 0x80) width += (byte >= 0xE3 ? 1.0 : 0.6) * size;
    }
    const double left = (*it)[4] == "start" ? x : (*it)[4] == "middle" ? x - width / 2 : x - width;
    boxes.push_back({left, y - 0.8 * size, left + width, y + 0.2 * size, content});
  }
  return boxes;
}

std::vector<Segment> TicksOf(const std::string& svg) {
  const std::regex tick("<line class=\"dip\"" + kEnds);
  std::vector<Segment> ticks;
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), tick); it != std::sregex_iterator();
       ++it) {
    ticks.push_back(SegmentOf(*it, 1));
  }
  return ticks;
}

bool Inside(double x, double y, const Box& b) {
  return b.left < x && x < b.right && b.top < y && y < b.bottom;
}

// Every pair of texts apart, and no text on a tick (tried at a hundredth of
// its length), on the SVG of `drawing`; returns the SVG.
std::string ExpectNoCollision(const SectionDrawing& drawing) {
  const std::string svg = SectionSvg(LayOut(drawing), drawing.chinese);
  const std::vector<Box> texts = TextsOf(svg);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    for (std::size_t j = i + 1; j < texts.size(); ++j) {
      const Box& a = texts[i];
      const Box& b = texts[j];
      EXPECT_FALSE(a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom)
          << "\"" << a.text << "\" at " << a.left << "," << a.top << " and \"" << b.text
          << "\" at " << b.left << "," << b.top;
    }
  }
  for (const Segment& t : TicksOf(svg)) {
    for (const Box& box : texts) {
      for (int k = 0; k <= 100; ++k) {
        const double x = t.x1 + (t.x2 - t.x1) * k / 100;
        const double y = t.y1 + (t.y2 - t.y1) * k / 100;
        if (Inside(x, y, box)) {
          ADD_FAILURE() << "\"" << box.text << "\" on the tick at " << t.x1 << "," << t.y1;
          break;
        }
      }
    }
  }
  return svg;
}

// Each moved label joined to its station: a leader from a tick's midpoint.
void ExpectLeadersFromStations(const std::string& svg) {
  const std::regex leader("<line class=\"leader\"" + kEnds);
  const std::vector<Segment> ticks = TicksOf(svg);
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), leader); it != std::sregex_iterator();
       ++it) {
    const Segment l = SegmentOf(*it, 1);
    EXPECT_TRUE(std::any_of(ticks.begin(), ticks.end(), [&](const Segment& t) {
      return std::hypot((t.x1 + t.x2) / 2 - l.x1, (t.y1 + t.y2) / 2 - l.y1) < 1e-3;
    })) << "a leader from " << l.x1 << "," << l.y1;
  }
}

SectionDrawing Traverse(int count, double length, long scale, bool chinese) {
  SectionDrawing drawing = FixtureDrawing(chinese);
  drawing.line = {{0, 0}, {length, 0}};
  drawing.scale = scale;
  drawing.exaggeration = 1;
  const DrawnStation model = drawing.stations.front();
  drawing.stations.clear();
  std::mt19937 random(40);
  std::uniform_real_distribution<double> along(0, length);
  std::uniform_real_distribution<double> height(180, 420);
  std::uniform_real_distribution<double> dip(0, 89);
  for (int i = 0; i < count; ++i) {
    DrawnStation station = model;
    station.line = i + 2;
    station.name = (chinese ? "测点" : "ST-") + std::to_string(i + 1);
    station.distance = along(random);
    station.elevation = height(random);
    station.dip->apparentDip = dip(random);
    station.dip->apparentDipText = FixedText(station.dip->apparentDip, 2);
    station.dip->symbol = i % 3 == 0 ? '/' : '\\';
    drawing.stations.push_back(station);
  }
  return drawing;
}

TEST(LabelCollisionTest, ADenseTraverseHasEveryLabelAndNoneOnAnother) {
  for (const bool chinese : {false, true}) {
    SCOPED_TRACE(chinese);
    const std::string svg = ExpectNoCollision(Traverse(40, 6000, 25000, chinese));
    // None left off: each station's name and apparent dip.
    const std::vector<Box> texts = TextsOf(svg);
    for (int i = 1; i <= 40; ++i) {
      const std::string name = (chinese ? "测点" : "ST-") + std::to_string(i);
      EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [&](const Box& b) { return b.text == name; }),
                1)
          << name;
    }
    ExpectLeadersFromStations(svg);
    EXPECT_NE(svg.find("<line class=\"leader\""), std::string::npos);
  }
}

TEST(LabelCollisionTest, ThreeStationsAtOnePlaceEachWithItsOwnLabels) {
  SectionDrawing drawing = FixtureDrawing(false);
  drawing.stations.resize(3);
  for (std::size_t i = 0; i < 3; ++i) {
    drawing.stations[i].line = static_cast<long>(i) + 2;
    drawing.stations[i].name = "P" + std::to_string(i);
    drawing.stations[i].distance = 1000;
    drawing.stations[i].elevation = 150;
  }
  const std::string svg = ExpectNoCollision(drawing);
  for (const char* name : {">P0<", ">P1<", ">P2<"}) EXPECT_NE(svg.find(name), std::string::npos);
  ExpectLeadersFromStations(svg);
}

TEST(LabelCollisionTest, TheRegionalSectionAndTheFixture) {
  ExpectNoCollision(Traverse(45, 120000, 500000, false));
  for (const bool chinese : {false, true}) {
    SectionDrawing drawing = FixtureDrawing(chinese);
    ExpectNoCollision(drawing);
    drawing.name = "B";
    ExpectNoCollision(drawing);
  }
}


// The ground as each of its polylines' points.
std::vector<std::vector<std::pair<double, double>>> GroundOf(const std::string& svg) {
  const std::regex polyline("<polyline class=\"ground\" points=\"([^\"]*)\"");
  std::vector<std::vector<std::pair<double, double>>> runs;
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), polyline);
       it != std::sregex_iterator(); ++it) {
    auto& run = runs.emplace_back();
    std::istringstream points((*it)[1]);
    double x = 0, y = 0;
    char comma = 0;
    while (points >> x >> comma >> y) run.emplace_back(x, y);
  }
  return runs;
}

TEST(LabelCollisionTest, TheMapsNamesJoinTheStationsLabelsClearOfTheGround) {
  SectionDrawing drawing = Traverse(20, 6000, 25000, false);
  // A ridge with a gap in its DEM between 2000 and 2300 m.
  for (double d = 0; d <= 6000; d += 30) {
    std::optional<double> elevation = 300 + 100 * std::sin(d / 800);
    if (d > 2000 && d < 2300) elevation.reset();
    drawing.ground.push_back({d, elevation});
  }
  const char* units[] = {"Sandstone", "Shale", "Limestone"};
  for (int k = 0; k < 8; ++k) {
    drawing.crossings.push_back({true, units[k % 3], k * 750.0, (k + 1) * 750.0});
  }
  for (int k = 0; k < 12; ++k) {
    drawing.crossings.push_back({false, "F" + std::to_string(k + 1), 300 + 450.0 * k, 300 + 450.0 * k});
  }
  const std::string svg = ExpectNoCollision(drawing);
  const std::vector<Box> texts = TextsOf(svg);
  const auto runs = GroundOf(svg);
  EXPECT_EQ(runs.size(), 2u) << "the gap breaks the ground";
  for (const auto& run : runs) {
    for (std::size_t i = 1; i < run.size(); ++i) {
      for (const Box& box : texts) {
        for (int k = 0; k <= 20; ++k) {
          const double x = run[i - 1].first + (run[i].first - run[i - 1].first) * k / 20;
          const double y = run[i - 1].second + (run[i].second - run[i - 1].second) * k / 20;
          if (Inside(x, y, box)) {
            ADD_FAILURE() << "\"" << box.text << "\" on the ground at " << x << "," << y;
            break;
          }
        }
      }
    }
  }
  // Every fault named, and each unit at least once.
  for (int k = 1; k <= 12; ++k) {
    const std::string name = "F" + std::to_string(k);
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [&](const Box& b) { return b.text == name; }), 1)
        << name;
  }
  for (const char* unit : units) {
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const Box& b) { return b.text == unit; }))
        << unit;
  }
  // One colour for each unit's name, and the three apart.
  const std::regex band("<g class=\"unit\" data-from=\"[^\"]*\" data-to=\"[^\"]*\" data-name=\"([A-Za-z]+)\">\n"
                        "<polygon class=\"unit\" points=\"[^\"]*\" fill=\"(#[0-9a-f]{6})\"");
  std::map<std::string, std::set<std::string>> fills;
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), band); it != std::sregex_iterator(); ++it) {
    fills[(*it)[1]].insert((*it)[2]);
  }
  ASSERT_EQ(fills.size(), 3u);
  std::set<std::string> colours;
  for (const auto& [name, fill] : fills) {
    EXPECT_EQ(fill.size(), 1u) << name;
    colours.insert(*fill.begin());
  }
  EXPECT_EQ(colours.size(), 3u);
}

}  // namespace
}  // namespace quillomar
