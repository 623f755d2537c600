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

}  // namespace

SheetExtent ExtentOf(const SectionDrawing& drawing) {
  SheetExtent extent;
  if (!drawing.stations.empty() && drawing.stations.front().elevation) {
    const auto [lowest, highest] = std::minmax_element(
        drawing.stations.begin(), drawing.stations.end(),
        [](const DrawnStation& a, const DrawnStation& b) { return *a.elevation < *b.elevation; });
    extent.lowest = &*lowest;
    extent.highest = &*highest;
    extent.step = RoundStep(kElevationStep / Vertical(drawing));
    extent.bottom = std::floor(*lowest->elevation / extent.step) * extent.step;
    extent.top = std::ceil(*highest->elevation / extent.step) * extent.step;
    if (!(extent.top > extent.bottom)) extent.top = extent.bottom + extent.step;
  }
  const double rise = (extent.top - extent.bottom) * Vertical(drawing);
  const double left = extent.lowest ? kMarginLeftWithElevations : kMarginLeft;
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
  const bool elevations = extent.lowest != nullptr;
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
  // The labels once every other mark is made, each made only when it has a
  // place: on a crowded sheet of many stations, most have none.
  LabelPlacer placer(layout);
  std::vector<PaperLine> leaders;
  for (std::size_t i = 0; i < stations.size(); ++i) {
    std::vector<PaperText> texts = StationLabels(drawing.stations[i], stations[i].at);
    std::optional<PaperLine> leader;
    if (!placer.Place(texts, stations[i].at, leader)) continue;
    stations[i].texts = std::move(texts);
    if (leader) leaders.push_back(*leader);
  }
  if (!leaders.empty()) layout[SheetLayer::Leaders].push_back({0, {}, std::move(leaders), {}});
  return layout;
}

}  // namespace quillomar
