#include "section/paper_layout.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <tuple>

#include "section/label_placement.h"
#include "section/number_text.h"
#include "section/text_extent.h"

#include "rounded_maths/rounded_maths.h"

namespace quillomar {
namespace {

// Sheet margins and offsets (mm).
constexpr double kMarginLeft = 15.0;
constexpr double kMarginLeftWithElevations = 32.0;
constexpr double kMarginRight = 35.0;  // the right elevation scale, the last station's texts
constexpr double kMarginBottom = 20.0;
constexpr double kMarginTop = 22.0;  // the ends' azimuths and the note
constexpr double kDistanceScaleBelow = 6.0;
constexpr double kElevationScaleLeft = 8.0;
constexpr double kScaleTick = 1.5;
constexpr double kTextHeight = 2.5;
constexpr double kTitleHeight = 3.5;       // the title, the ends' names and azimuths
constexpr double kTitleLine = 4.5;         // the title's line above the note
constexpr double kStationTextRight = 6.5;  // past the tick's half length
constexpr double kCrossingMark = 5.0;      // a mapped line's mark across the ground
constexpr double kUnitBand = 2.0;          // a unit's band under the ground
// Scale marks no closer than this on the sheet (mm).
constexpr double kDistanceStep = 20.0;
constexpr double kElevationStep = 8.0;

// The smallest of 1, 2 and 5 times a power of ten that is at least `least`
// (metres, positive). Example: 37 gives 50, 0.3 gives 0.5.
double RoundStep(double least) {
  const double power = std::pow(10.0, std::floor(std::log10(least)));
  for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
    if (factor * power >= least * (1 - 1e-12)) return factor * power;
  }
  return 10.0 * power;
}

// The decimals a multiple of `step` needs, 0 to 17: 0 for 50, 1 for 0.5.
int DecimalsOf(double step) {
  return std::clamp(static_cast<int>(-std::floor(std::log10(step) + 1e-9)), 0, 17);
}

// An azimuth as a section's end is marked with it, in whole degrees.
std::string AzimuthText(double degrees) {
  const long whole = std::lround(degrees) % 360;
  return std::to_string(whole) + "\u00B0";
}

// Millimetres on the sheet for a metre along the section and of elevation.
double Horizontal(const SectionDrawing& drawing) {
  return 1000.0 / static_cast<double>(drawing.scale);
}
double Vertical(const SectionDrawing& drawing) {
  return drawing.exaggeration * Horizontal(drawing);
}

struct Sheet {
  const SectionDrawing& drawing;
  PaperLayout& layout;
  double horizontal = 0.0;  // mm on the sheet for a metre along the section
  double vertical = 0.0;    // mm on the sheet for a metre of elevation

  PaperPoint At(double distance, double elevation) const {
    return {layout.origin.x + distance * horizontal,
            layout.origin.y + (elevation - layout.baseElevation) * vertical};
  }
  // The marks of a layer that belong to no station: its one group.
  PaperMarks& Marks(SheetLayer layer) {
    auto& marks = layout[layer];
    if (marks.empty()) marks.emplace_back();
    return marks.front();
  }
  void Line(SheetLayer layer, PaperPoint from, PaperPoint to) {
    Marks(layer).lines.push_back({from, to});
  }
  void Text(SheetLayer layer, PaperPoint at, std::string text, PaperText::Anchor anchor,
            PaperText::Kind kind = PaperText::Kind::ScaleLabel, double height = kTextHeight) {
    Marks(layer).texts.push_back({at, std::move(text), height, anchor, kind});
  }
};

void DrawDistanceScale(Sheet& sheet, double length) {
  const char mark = sheet.drawing.decimalMark;
  const bool chinese = sheet.drawing.chinese;
  constexpr auto kLayer = SheetLayer::DistanceScale;
  // Kilometres past 10 km, so that a long section's figures stay short.
  const bool kilometres = length > 10000.0;
  const double unit = kilometres ? 1000.0 : 1.0;
  const double step = RoundStep(kDistanceStep / sheet.horizontal);
  const int decimals = DecimalsOf(step / unit);
  const double y = sheet.layout.origin.y - kDistanceScaleBelow;
  const double x0 = sheet.layout.origin.x;
  const double end = x0 + length * sheet.horizontal;
  sheet.Line(kLayer, {x0, y}, {end, y});
  // Within the sheet, at most one figure for every kDistanceStep.
  const auto count = static_cast<long>(std::floor(length / step * (1 + 1e-12))) + 1;
  double lastEdge = x0;  // the right edge of the last figure
  for (long k = 0; k < count; ++k) {
    const double distance = static_cast<double>(k) * step;
    const double x = x0 + distance * sheet.horizontal;
    sheet.Line(kLayer, {x, y}, {x, y + kScaleTick});
    std::string figure = FixedText(distance / unit, decimals, mark);
    lastEdge = x + TextWidth(figure, kTextHeight) / 2;
    sheet.Text(kLayer, {x, y - 1.2 - kTextHeight}, std::move(figure), PaperText::Anchor::Middle);
  }
  // The unit once, past the section's end and clear of the last figure.
  const double x = std::max(end + 2.0, lastEdge + kTextHeight * 0.6);
  const char* name = kilometres ? (chinese ? "千米" : "km") : (chinese ? "米" : "m");
  sheet.Text(kLayer, {x, y - 1.2 - kTextHeight}, name, PaperText::Anchor::Start);
}

// The elevation scale on both ends of the section at the axis's round
// figures, and sea level across the section where it falls on the sheet.
void DrawElevationScales(Sheet& sheet, const SheetExtent& extent, double right) {
  const char mark = sheet.drawing.decimalMark;
  constexpr auto kLayer = SheetLayer::ElevationScale;
  const double left = sheet.layout.origin.x;
  const double figures = std::round((extent.top - extent.bottom) / extent.step) + 1;
  const auto count = static_cast<long>(figures);
  const int decimals = DecimalsOf(extent.step);
  // Each scale kElevationScaleLeft off its end, its figures outside it.
  for (const double side : {-1.0, 1.0}) {
    const double x = (side < 0 ? left : right) + side * kElevationScaleLeft;
    sheet.Line(kLayer, {x, sheet.At(0, extent.bottom).y}, {x, sheet.At(0, extent.top).y});
    for (long k = 0; k < count; ++k) {
      const double elevation = extent.bottom + static_cast<double>(k) * extent.step;
      const double y = sheet.At(0, elevation).y;
      sheet.Line(kLayer, {x + side * kScaleTick, y}, {x, y});
      sheet.Text(kLayer, {x + side * (kScaleTick + 1.0), y - kTextHeight * 0.35},
                 FixedText(elevation, decimals, mark),
                 side < 0 ? PaperText::Anchor::End : PaperText::Anchor::Start);
    }
  }
  sheet.Text(kLayer, {left - kElevationScaleLeft, sheet.At(0, extent.top).y + 3.0},
             sheet.drawing.chinese ? "高程（米）" : "elevation (m)", PaperText::Anchor::Middle);
  if (extent.bottom <= 0.0 && 0.0 <= extent.top) {
    const double y = sheet.At(0, 0).y;
    sheet.Line(SheetLayer::SeaLevel, {left, y}, {right, y});
  }
}

// The note at the top of the sheet: the scale, the exaggeration, and how
// the stations were brought onto the section.
std::string NoteOf(const SectionDrawing& drawing) {
  const std::string scale = "1:" + std::to_string(drawing.scale);
  const std::string exaggeration = ShortestText(drawing.exaggeration, drawing.decimalMark);
  const bool strike = drawing.projection == Projection::Strike;
  if (drawing.chinese) {
    return "比例尺 " + scale + "，竖轴放大倍率 " + exaggeration + "，测点" +
           (strike ? "沿走向" : "垂直") + "投影到剖面线上，" +
           (drawing.band
                ? "取自剖面线两侧 " + ShortestText(*drawing.band, drawing.decimalMark) + " 米以内"
                : "不限离剖面线的距离");
  }
  return "scale " + scale + ", vertical exaggeration " + exaggeration + ", stations projected " +
         (strike ? "along their strike" : "at right angles") + " onto the section line " +
         (drawing.band
              ? "from within " + ShortestText(*drawing.band, drawing.decimalMark) + " m of it"
              : "from any distance");
}

// A station's marks: its place and, with a dip, its tick.
PaperMarks StationMarks(const Sheet& sheet, const DrawnStation& station) {
  const PaperPoint mid = sheet.At(station.distance, station.elevation.value_or(0.0));
  PaperMarks marks;
  marks.station = station.line;
  marks.at = mid;
  if (const auto& dip = station.dip) {
    // Half the tick along and across the sheet; y is upward.
    double along = kTickLength / 2;
    double rise = 0.0;
    if (dip->symbol != '-') {
      const double radians = dip->apparentDip * std::numbers::pi / 180.0;
      along = kTickLength / 2 * RoundedCos(radians);
      rise = kTickLength / 2 * RoundedSin(radians);
      // '\' falls towards the right end: its left half stands higher.
      if (dip->symbol == '\\') rise = -rise;
    }
    marks.lines.push_back({{mid.x - along, mid.y - rise}, {mid.x + along, mid.y + rise}});
  }
  return marks;
}

// A station's labels right of its place `mid`: its name, and under it, with
// a dip, the attitude when known and the apparent dip.
std::vector<PaperText> StationLabels(const DrawnStation& station, PaperPoint mid) {
  const double x = mid.x + kStationTextRight;
  std::vector<PaperText> texts;
  texts.push_back({{x, mid.y + 0.6},
                   station.name,
                   kTextHeight,
                   PaperText::Anchor::Start,
                   PaperText::Kind::StationName});
  if (const auto& dip = station.dip) {
    double y = mid.y - 0.6 - kTextHeight;
    if (!dip->attitudeText.empty()) {
      texts.push_back({{x, y},
                       dip->attitudeText,
                       kTextHeight,
                       PaperText::Anchor::Start,
                       PaperText::Kind::Attitude});
      y -= kTextHeight + 0.5;
    }
    texts.push_back({{x, y},
                     dip->apparentDipText + "\u00B0",
                     kTextHeight,
                     PaperText::Anchor::Start,
                     PaperText::Kind::ApparentDip});
  }
  return texts;
}

// The ground's elevation `distance` metres along, between the samples
// either side; none beyond them or in a gap.
std::optional<double> GroundAt(const std::vector<DrawnGround>& ground, double distance) {
  const auto after =
      std::lower_bound(ground.begin(), ground.end(), distance,
                       [](const DrawnGround& sample, double d) { return sample.distance < d; });
  if (after == ground.end() || !after->elevation) return std::nullopt;
  if (after->distance == distance) return after->elevation;
  if (after == ground.begin()) return std::nullopt;
  const DrawnGround& before = *(after - 1);
  if (!before.elevation) return std::nullopt;
  const double t = (distance - before.distance) / (after->distance - before.distance);
  return *before.elevation + t * (*after->elevation - *before.elevation);
}

// The ground as one line for each unbroken run of two samples or more.
void DrawGround(Sheet& sheet) {
  PaperPath run;
  const auto end = [&] {
    if (run.points.size() >= 2) sheet.Marks(SheetLayer::Ground).Map().paths.push_back(run);
    run.points.clear();
  };
  for (const DrawnGround& sample : sheet.drawing.ground) {
    if (!sample.elevation) {
      end();
      continue;
    }
    run.points.push_back(sheet.At(sample.distance, *sample.elevation));
  }
  end();
}

// The height of the place on the sheet `distance` metres along: the
// ground's where it is known, else the section line's.
double GroundY(const Sheet& sheet, double distance) {
  const auto elevation = GroundAt(sheet.drawing.ground, distance);
  return elevation ? sheet.At(distance, *elevation).y : sheet.layout.origin.y;
}

// A mapped line's crossing: a short upright mark at the ground, and its name
// above it.
PaperMarks CrossingMarks(const Sheet& sheet, const DrawnCrossing& crossing) {
  PaperMarks marks;
  marks.Map().crossing = crossing;
  marks.at = {sheet.At(crossing.from, 0).x, GroundY(sheet, crossing.from)};
  const PaperPoint at = marks.at;
  marks.lines.push_back({{at.x, at.y - kCrossingMark / 2}, {at.x, at.y + kCrossingMark / 2}});
  marks.texts.push_back({{at.x, at.y + kCrossingMark / 2 + 0.8},
                         crossing.name,
                         kTextHeight,
                         PaperText::Anchor::Middle,
                         PaperText::Kind::CrossingName});
  return marks;
}

// A unit's stretch: a band kUnitBand deep under the ground, through the
// samples within it and broken at its gaps, or under the section line where
// the stretch has no ground at all; its name under the band.
PaperMarks UnitMarks(const Sheet& sheet, const DrawnCrossing& unit) {
  PaperMarks marks;
  marks.Map().crossing = unit;
  const auto& ground = sheet.drawing.ground;
  std::vector<double> distances{unit.from};
  for (const DrawnGround& sample : ground) {
    if (sample.distance > unit.from && sample.distance < unit.to) {
      distances.push_back(sample.distance);
    }
  }
  distances.push_back(unit.to);
  std::vector<PaperPoint> top;
  const auto band = [&] {
    if (top.size() >= 2) {
      PaperPath path{top, true};
      for (auto point = top.rbegin(); point != top.rend(); ++point) {
        path.points.push_back({point->x, point->y - kUnitBand});
      }
      marks.Map().paths.push_back(std::move(path));
    }
    top.clear();
  };
  for (const double distance : distances) {
    const auto elevation = GroundAt(ground, distance);
    if (!elevation) {
      band();
      continue;
    }
    top.push_back(sheet.At(distance, *elevation));
  }
  band();
  if (marks.paths().empty()) {
    top = {{sheet.At(unit.from, 0).x, sheet.layout.origin.y},
           {sheet.At(unit.to, 0).x, sheet.layout.origin.y}};
    band();
  }
  // The name under the middle of the widest piece of the band, whose top
  // edge is the first half of its outline.
  const auto width = [](const PaperPath& path) {
    return path.points[path.points.size() / 2 - 1].x - path.points.front().x;
  };
  const PaperPath& widest = *std::max_element(
      marks.paths().begin(), marks.paths().end(),
      [&](const PaperPath& a, const PaperPath& b) { return width(a) < width(b); });
  const PaperPoint left = widest.points.front();
  const PaperPoint right = widest.points[widest.points.size() / 2 - 1];
  marks.at = {(left.x + right.x) / 2, (left.y + right.y) / 2};
  marks.texts.push_back({{marks.at.x, marks.at.y - kUnitBand - 0.6 - 0.8 * kTextHeight},
                         unit.name,
                         kTextHeight,
                         PaperText::Anchor::Middle,
                         PaperText::Kind::UnitName});
  return marks;
}

}  // namespace

SheetExtent ExtentOf(const SectionDrawing& drawing) {
  SheetExtent extent;
  const auto take = [&extent](double elevation, const DrawnStation* station) {
    if (!extent.elevations || elevation < extent.lowestElevation) {
      extent.lowestElevation = elevation;
      extent.lowest = station;
    }
    if (!extent.elevations || elevation > extent.highestElevation) {
      extent.highestElevation = elevation;
      extent.highest = station;
    }
    extent.elevations = true;
  };
  for (const DrawnStation& station : drawing.stations) {
    if (station.elevation) take(*station.elevation, &station);
  }
  for (const DrawnGround& sample : drawing.ground) {
    if (sample.elevation) take(*sample.elevation, nullptr);
  }
  if (extent.elevations) {
    extent.step = RoundStep(kElevationStep / Vertical(drawing));
    // Room under the ground for the units' bands.
    const bool bands = std::any_of(drawing.crossings.begin(), drawing.crossings.end(),
                                   [](const DrawnCrossing& crossing) { return crossing.unit; });
    const double lowest = extent.lowestElevation - (bands ? kUnitBand / Vertical(drawing) : 0.0);
    extent.bottom = std::floor(lowest / extent.step) * extent.step;
    extent.top = std::ceil(extent.highestElevation / extent.step) * extent.step;
    if (!(extent.top > extent.bottom)) extent.top = extent.bottom + extent.step;
  }
  const double rise = (extent.top - extent.bottom) * Vertical(drawing);
  const double left = extent.elevations ? kMarginLeftWithElevations : kMarginLeft;
  extent.width = std::max(left + SectionLength(drawing.line) * Horizontal(drawing) + kMarginRight,
                          left + TextWidth(NoteOf(drawing), kTextHeight) + kMarginLeft);
  extent.height =
      kMarginBottom + rise + kTickLength / 2 + kMarginTop + (drawing.name ? kTitleLine : 0.0);
  return extent;
}

PaperLayout LayOut(const SectionDrawing& drawing) {
  PaperLayout layout;
  layout.scale = drawing.scale;
  layout.exaggeration = drawing.exaggeration;
  Sheet sheet{drawing, layout, Horizontal(drawing), Vertical(drawing)};

  const SheetExtent extent = ExtentOf(drawing);
  const bool elevations = extent.elevations;
  layout.baseElevation = extent.bottom;
  const double length = SectionLength(drawing.line);
  const double lengthOnSheet = length * sheet.horizontal;
  const double rise = (extent.top - extent.bottom) * sheet.vertical;
  layout.origin = {elevations ? kMarginLeftWithElevations : kMarginLeft, kMarginBottom};
  layout.width = extent.width;
  layout.height = extent.height;

  const double endTop = layout.origin.y + rise + kTickLength / 2;
  const double right = layout.origin.x + lengthOnSheet;
  sheet.Line(SheetLayer::Section, layout.origin, {right, layout.origin.y});
  const double azimuth = SectionAzimuth(drawing.line);
  const auto& name = drawing.name;
  for (const auto& [x, endAzimuth, endName] :
       {std::tuple{layout.origin.x, std::fmod(azimuth + 180.0, 360.0), name.value_or("")},
        std::tuple{right, azimuth, name ? *name + "\u2032" : ""}}) {
    sheet.Line(SheetLayer::Section, {x, layout.origin.y}, {x, endTop});
    std::string text = AzimuthText(endAzimuth);
    const double width = TextWidth(text, kTitleHeight);
    sheet.Text(SheetLayer::Titles, {x, endTop + 2.0}, std::move(text), PaperText::Anchor::Middle,
               PaperText::Kind::EndAzimuth, kTitleHeight);
    if (name) {
      sheet.Text(SheetLayer::Titles, {x - width / 2 - 1.5, endTop + 2.0}, endName,
                 PaperText::Anchor::End, PaperText::Kind::EndName, kTitleHeight);
    }
  }
  double noteY = layout.height - 4.0 - kTitleHeight;
  if (name) {
    const std::string ends = *name + "\u2013" + *name + "\u2032";
    sheet.Text(SheetLayer::Titles, {layout.width / 2, noteY},
               drawing.chinese ? "剖面 " + ends : "Section " + ends, PaperText::Anchor::Middle,
               PaperText::Kind::Title, kTitleHeight);
    noteY -= kTitleLine;
  }
  sheet.Text(SheetLayer::Titles, {layout.origin.x, noteY}, NoteOf(drawing),
             PaperText::Anchor::Start, PaperText::Kind::Note);

  DrawDistanceScale(sheet, length);
  if (elevations) DrawElevationScales(sheet, extent, right);
  auto& stations = layout[SheetLayer::Stations];
  stations.reserve(drawing.stations.size());
  for (const DrawnStation& station : drawing.stations) {
    stations.push_back(StationMarks(sheet, station));
  }
  DrawGround(sheet);
  std::vector<std::vector<PaperText>> mapLabels;
  for (const DrawnCrossing& crossing : drawing.crossings) {
    auto& layer = layout[crossing.unit ? SheetLayer::Units : SheetLayer::Crossings];
    layer.push_back(crossing.unit ? UnitMarks(sheet, crossing) : CrossingMarks(sheet, crossing));
    mapLabels.push_back(std::move(layer.back().texts));
    layer.back().texts.clear();
  }
  // The labels once every other mark is made, each made only when it has a
  // place: on a crowded sheet of many stations, most have none. The
  // stations' first, then the map's.
  LabelPlacer placer(layout);
  std::vector<PaperLine> leaders;
  const auto label = [&](PaperMarks& marks, std::vector<PaperText> texts) {
    std::optional<PaperLine> leader;
    if (!placer.Place(texts, marks.at, leader)) return;
    marks.texts = std::move(texts);
    if (leader) leaders.push_back(*leader);
  };
  for (std::size_t i = 0; i < stations.size(); ++i) {
    label(stations[i], StationLabels(drawing.stations[i], stations[i].at));
  }
  std::size_t next[2] = {0, 0};  // the next of the crossings' marks and the units'
  for (std::size_t i = 0; i < drawing.crossings.size(); ++i) {
    const bool unit = drawing.crossings[i].unit;
    auto& layer = layout[unit ? SheetLayer::Units : SheetLayer::Crossings];
    label(layer[next[unit]++], std::move(mapLabels[i]));
  }
  if (!leaders.empty()) {
    PaperMarks marks;
    marks.lines = std::move(leaders);
    layout[SheetLayer::Leaders].push_back(std::move(marks));
  }
  return layout;
}

}  // namespace quillomar
