#include "section/paper_layout.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <numbers>

#include "rounded_maths/rounded_maths.h"

namespace quillomar {
namespace {

// Sheet margins and offsets (mm).
constexpr double kMarginLeft = 15.0;
constexpr double kMarginLeftWithElevations = 32.0;
constexpr double kMarginRight = 35.0;  // the last station's texts
constexpr double kMarginBottom = 20.0;
constexpr double kMarginTop = 22.0;  // end azimuths and the title
constexpr double kDistanceScaleBelow = 6.0;
constexpr double kElevationScaleLeft = 8.0;
constexpr double kScaleTick = 1.5;
constexpr double kTextHeight = 2.5;
constexpr double kTitleHeight = 3.5;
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

// The decimals a multiple of `step` needs: 0 for 50, 1 for 0.5.
int DecimalsOf(double step) {
  return std::max(0, static_cast<int>(-std::floor(std::log10(step) + 1e-9)));
}

// `value` with `decimals` decimals and the drawing's decimal mark.
std::string NumberText(double value, int decimals, const std::string& mark) {
  char buffer[64];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value + 0.0,
                                     std::chars_format::fixed, decimals);
  std::string text(buffer, written.ptr);
  if (text == "-0") text = "0";
  if (const auto point = text.find('.'); point != std::string::npos) text.replace(point, 1, mark);
  return text;
}

// The shortest text that reads back as `value`, with the decimal mark.
std::string ShortestText(double value, const std::string& mark) {
  char buffer[64];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
  std::string text(buffer, written.ptr);
  if (const auto point = text.find('.'); point != std::string::npos) text.replace(point, 1, mark);
  return text;
}

// An azimuth as a section's end is marked with it, in whole degrees.
std::string AzimuthText(double degrees) {
  const long whole = std::lround(degrees) % 360;
  return std::to_string(whole) + "\u00B0";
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
  void Line(PaperPoint from, PaperPoint to, PaperLine::Kind kind) {
    layout.lines.push_back({from, to, kind});
  }
  void Text(PaperPoint at, std::string text, PaperText::Anchor anchor,
            PaperText::Kind kind = PaperText::Kind::ScaleLabel, double height = kTextHeight) {
    layout.texts.push_back({at, std::move(text), height, anchor, kind});
  }
};

void DrawDistanceScale(Sheet& sheet, double length) {
  const auto& mark = sheet.drawing.decimalMark;
  const double step = RoundStep(kDistanceStep / sheet.horizontal);
  const double y = sheet.layout.origin.y - kDistanceScaleBelow;
  const double x0 = sheet.layout.origin.x;
  sheet.Line({x0, y}, {x0 + length * sheet.horizontal, y}, PaperLine::Kind::DistanceScale);
  for (double k = 0; k * step <= length * (1 + 1e-12); ++k) {
    const double x = x0 + k * step * sheet.horizontal;
    sheet.Line({x, y}, {x, y + kScaleTick}, PaperLine::Kind::DistanceScale);
    sheet.Text({x, y - 1.2 - kTextHeight}, NumberText(k * step, DecimalsOf(step), mark),
               PaperText::Anchor::Middle);
  }
  sheet.Text({x0 + length * sheet.horizontal + 3.0, y - 1.2 - kTextHeight},
             sheet.drawing.chinese ? "米" : "m", PaperText::Anchor::Start);
}

void DrawElevationScale(Sheet& sheet, double top) {
  const auto& mark = sheet.drawing.decimalMark;
  const double base = sheet.layout.baseElevation;
  const double x = sheet.layout.origin.x - kElevationScaleLeft;
  sheet.Line({x, sheet.At(0, base).y}, {x, sheet.At(0, top).y}, PaperLine::Kind::ElevationScale);
  const auto label = [&](double elevation, std::string text) {
    const double y = sheet.At(0, elevation).y;
    sheet.Line({x - kScaleTick, y}, {x, y}, PaperLine::Kind::ElevationScale);
    sheet.Text({x - kScaleTick - 1.0, y - kTextHeight * 0.35}, std::move(text),
               PaperText::Anchor::End);
  };
  double step = top - base;
  if (sheet.vertical > 0.0) step = RoundStep(kElevationStep / sheet.vertical);
  if (step > 0.0 && std::isfinite(step)) {
    const double first = std::ceil(base / step);
    // The base's own figure, unless the first round one would crowd it.
    if ((first * step - base) * sheet.vertical >= kElevationStep / 2) {
      label(base, ShortestText(base, mark));
    }
    double k = first;
    for (; k * step <= top + step * 1e-9; ++k) {
      label(k * step, NumberText(k * step, DecimalsOf(step), mark));
    }
    // No round figure between them: the top's own, unless it would crowd the base's.
    if (k == first && (top - base) * sheet.vertical >= kElevationStep / 2) {
      label(top, ShortestText(top, mark));
    }
  } else {
    label(base, ShortestText(base, mark));
  }
  sheet.Text({x, sheet.At(0, top).y + 3.0}, sheet.drawing.chinese ? "高程（米）" : "elevation (m)",
             PaperText::Anchor::Middle);
}

void DrawStation(Sheet& sheet, const DrawnStation& station) {
  const PaperPoint mid = sheet.At(station.distance, station.elevation.value_or(0.0));
  // Half the tick along and across the sheet; y is upward.
  double along = kTickLength / 2;
  double rise = 0.0;
  if (station.symbol != '-') {
    const double radians = station.apparentDip * std::numbers::pi / 180.0;
    along = kTickLength / 2 * RoundedCos(radians);
    rise = kTickLength / 2 * RoundedSin(radians);
    // '\' falls towards the right end: its left half stands higher.
    if (station.symbol == '\\') rise = -rise;
  }
  PaperStation marks;
  marks.line = station.line;
  marks.tick = {
      {mid.x - along, mid.y - rise}, {mid.x + along, mid.y + rise}, PaperLine::Kind::Section};
  const double x = mid.x + kStationTextRight;
  marks.texts.push_back({{x, mid.y + 0.6},
                         station.name,
                         kTextHeight,
                         PaperText::Anchor::Start,
                         PaperText::Kind::StationName});
  marks.texts.push_back({{x, mid.y - 0.6 - kTextHeight},
                         station.apparentDipText + "\u00B0",
                         kTextHeight,
                         PaperText::Anchor::Start,
                         PaperText::Kind::ApparentDip});
  sheet.layout.stations.push_back(std::move(marks));
}

}  // namespace

PaperLayout LayOut(const SectionDrawing& drawing) {
  PaperLayout layout;
  layout.scale = drawing.scale;
  layout.exaggeration = drawing.exaggeration;
  Sheet sheet{drawing, layout, 1000.0 / static_cast<double>(drawing.scale),
              drawing.exaggeration * 1000.0 / static_cast<double>(drawing.scale)};

  const bool elevations = !drawing.stations.empty() && drawing.stations.front().elevation;
  double top = 0.0;
  if (elevations) {
    const auto [lowest, highest] = std::minmax_element(
        drawing.stations.begin(), drawing.stations.end(),
        [](const DrawnStation& a, const DrawnStation& b) { return *a.elevation < *b.elevation; });
    layout.baseElevation = *lowest->elevation;
    top = *highest->elevation;
  }
  const double length = SectionLength(drawing.line);
  const double lengthOnSheet = length * sheet.horizontal;
  const double rise = (top - layout.baseElevation) * sheet.vertical;
  layout.origin = {elevations ? kMarginLeftWithElevations : kMarginLeft, kMarginBottom};
  layout.width = layout.origin.x + lengthOnSheet + kMarginRight;
  layout.height = kMarginBottom + rise + kTickLength / 2 + kMarginTop;

  const double endTop = layout.origin.y + rise + kTickLength / 2;
  const double right = layout.origin.x + lengthOnSheet;
  sheet.Line(layout.origin, {right, layout.origin.y}, PaperLine::Kind::Section);
  const double azimuth = SectionAzimuth(drawing.line);
  for (const auto& [x, endAzimuth] :
       {std::pair{layout.origin.x, std::fmod(azimuth + 180.0, 360.0)}, std::pair{right, azimuth}}) {
    sheet.Line({x, layout.origin.y}, {x, endTop}, PaperLine::Kind::Section);
    sheet.Text({x, endTop + 2.0}, AzimuthText(endAzimuth), PaperText::Anchor::Middle,
               PaperText::Kind::EndAzimuth, kTitleHeight);
  }
  const std::string scale = "1:" + std::to_string(drawing.scale);
  const std::string exaggeration = ShortestText(drawing.exaggeration, drawing.decimalMark);
  sheet.Text({layout.origin.x, layout.height - 4.0 - kTitleHeight},
             drawing.chinese ? "比例尺 " + scale + "，竖轴放大倍率 " + exaggeration
                             : "scale " + scale + ", vertical exaggeration " + exaggeration,
             PaperText::Anchor::Start, PaperText::Kind::Title, kTitleHeight);

  DrawDistanceScale(sheet, length);
  if (elevations) DrawElevationScale(sheet, top);
  layout.stations.reserve(drawing.stations.size());
  for (const DrawnStation& station : drawing.stations) DrawStation(sheet, station);
  return layout;
}

}  // namespace quillomar
