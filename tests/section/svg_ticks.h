#pragma once

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>
#include <vector>

namespace quillomar {

// A section drawing's SVG read back: its section line and each station's
// tick by the line number of its row.
struct Segment {
  double x1, y1, x2, y2;  // SVG's millimetres, y downward
};

inline Segment SegmentOf(const std::smatch& m, std::size_t first) {
  return {std::stod(m[first]), std::stod(m[first + 1]), std::stod(m[first + 2]),
          std::stod(m[first + 3])};
}

inline const std::string kNumber = R"((-?[0-9.]+))";
inline const std::string kEnds =
    " x1=\"" + kNumber + "\" y1=\"" + kNumber + "\" x2=\"" + kNumber + "\" y2=\"" + kNumber + "\"";

// The horizontal section line: the left end and the right end.
inline Segment SectionLineOf(const std::string& svg) {
  const std::regex line("<line class=\"section-line\"" + kEnds + "/>");
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), line); it != std::sregex_iterator();
       ++it) {
    const Segment s = SegmentOf(*it, 1);
    if (s.y1 == s.y2) return s;
  }
  ADD_FAILURE() << "no section line";
  return {};
}

struct Station {
  Segment tick;
  std::string texts;  // what its <g> holds after the tick
};

inline std::map<long, Station> StationsOf(const std::string& svg) {
  const std::regex group("<g class=\"station\" data-line=\"([0-9]+)\">\n<line class=\"dip\"" +
                         kEnds + "/>\n((?:<text[^\n]*\n)*)</g>");
  std::map<long, Station> stations;
  for (auto it = std::sregex_iterator(svg.begin(), svg.end(), group); it != std::sregex_iterator();
       ++it) {
    EXPECT_TRUE(stations.emplace(std::stol((*it)[1]), Station{SegmentOf(*it, 2), (*it)[6]}).second);
  }
  return stations;
}

// What one of the sheet's layers holds, by its name.
inline std::string LayerOf(const std::string& svg, const std::string& name) {
  const std::string open = "<g inkscape:groupmode=\"layer\" inkscape:label=\"" + name + "\">";
  const std::size_t begin = svg.find(open);
  if (begin == std::string::npos) {
    ADD_FAILURE() << "no layer " << name;
    return {};
  }
  return svg.substr(begin, svg.find("\n</g>\n<g inkscape", begin) - begin);
}

// A scale's figure or word: where it stands (SVG's millimetres), its size and anchor.
struct Label {
  double x, y, size;
  std::string anchor;
  std::string text;
};

inline std::vector<Label> LabelsOf(const std::string& layer) {
  const std::regex text("<text class=\"scale-label\" x=\"" + kNumber + "\" y=\"" + kNumber +
                        "\" font-size=\"" + kNumber + "\" text-anchor=\"([a-z]+)\">([^<]*)<");
  std::vector<Label> labels;
  for (auto it = std::sregex_iterator(layer.begin(), layer.end(), text);
       it != std::sregex_iterator(); ++it) {
    labels.push_back({std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]), (*it)[4],
                      (*it)[5]});
  }
  return labels;
}

}  // namespace quillomar
