/*
 * Words, in Chinese or English, what a section drawing has to tell its user: where the azimuth
 * comes from, why a row is left out, why a drawing is refused. The functions build and return one
 * string and write nothing; SectionRows adds the program's or the line's prefix and the newline to
 * its notes and refusals. Offsets, distances and the band arrive as finished text in the table's
 * decimal mark, while plain numbers are formatted here without that mark being passed. Limits are
 * read from the constants that SectionRows::Refusal tests, so text and test change together.
 */
#include "table/drawing/section_messages.h"

#include <cmath>

#include "section/drawing_scale.h"
#include "section/number_text.h"
#include "section/paper_layout.h"
#include "table/rows/header_names.h"

namespace quillomar {
namespace {

// A size on the sheet in whole millimetres, short however large.
std::string Millimetres(double value) { return ShortestText(std::round(value)); }

}  // namespace

// The azimuth keeps the digits it needs, while the length is cut to centimetres: 1234.567 is told
// as 1234.57.
std::string DescribeSectionLine(const SectionPlan& plan, Language language) {
  const std::string azimuth = ShortestText(plan.azimuth);
  const std::string length = FixedText(plan.length, 2);
  return language == Language::Chinese
             ? "剖面右端方位每行取 " + azimuth + "，由 --section-line 给出（剖面长 " + length +
                   " 米）"
             : "section azimuth " + azimuth +
                   " for every row, from --section-line (the section is " + length + " m long)";
}

// The 1 degree is spelled out in both texts, not read from a constant, so a change of the limit
// where stations are placed has to be carried here by hand.
std::string StrikeAlongSectionError(Language language) {
  return language == Language::Chinese ? "走向与剖面方向相差不到 1°，沿走向投影不到剖面线上"
                                       : "strike: within 1 degree of the section's direction, it "
                                         "cannot meet the section line";
}

// Both numbers come from SectionRows::Metres, so they agree in decimals and mark. The views are
// copied into strings because C++20 has no + between a std::string and a string_view.
std::string OutsideBandNote(std::string_view offset, std::string_view band, Language language) {
  return language == Language::Chinese
             ? "未画入剖面图：偏离剖面 " + std::string(offset) + " 米，超出 " + std::string(band) +
                   " 米"
             : "left out of the drawing: " + std::string(offset) + " m off the section line, " +
                   "beyond the band of " + std::string(band) + " m";
}

// The distance is counted from the left end, which lets one wording serve both ends: on a section
// of 500 m, 512.00 is past the right end.
std::string BeyondEndsNote(std::string_view distance, Language language) {
  return language == Language::Chinese
             ? "未画入剖面图：投影点距左端 " + std::string(distance) + " 米，在剖面两端之外"
             : "left out of the drawing: its place " + std::string(distance) +
                   " m from the left end lies beyond the section's ends";
}

// `count` is the remainder after the rows already named, not the total: with a limit of 20 named
// rows, 23 left out would give 3.
std::string MoreLeftOutNote(long count, Language language) {
  return language == Language::Chinese
             ? "另有 " + std::to_string(count) + " 行未画入剖面图，不再逐行列出"
             : "left out of the drawing: " + std::to_string(count) + " more rows, not named";
}

// The larger the scale, the smaller its N (1:50 is larger than 1:100), so the largest scale
// allowed is told as the least N. That N itself is accepted.
std::string ScaleTooLargeError(long scale, Language language) {
  const std::string n = std::to_string(scale);
  const std::string least = std::to_string(kLargestScale);
  return language == Language::Chinese ? "--scale " + n + "：剖面图比例尺须为 1:" + least +
                                             " 或更小（N 不小于 " + least + "）"
                                       : "--scale " + n + ": a section is drawn at 1:" + least +
                                             " or smaller, N of " + least + " or more";
}

// The length is written unrounded, so that one just short of the limit does not seem to meet it:
// with two decimals, 0.996 m against a limit of 1 m would read 1.00.
std::string SectionTooShortError(double length, Language language) {
  const std::string metres = ShortestText(length);
  const std::string least = ShortestText(kShortestDrawnSection);
  return language == Language::Chinese
             ? "--section-line：剖面长 " + metres + " 米，画剖面图须至少 " + least + " 米"
             : "--section-line: the section is " + metres + " m long; a drawing needs " + least +
                   " m or more";
}

// Six decimals are enough for a limit down to 0.000001; one below half of that would be printed as
// zero.
std::string FlatDrawingError(double exaggeration, Language language) {
  const std::string ratio = ShortestText(exaggeration);
  const std::string least = FixedText(kLeastExaggeration, 6);
  return language == Language::Chinese
             ? "--exaggeration " + ratio + "：画剖面图须竖轴放大倍率不小于 " + least
             : "--exaggeration " + ratio + ": a drawing needs an exaggeration of " + least +
                   " or more";
}

// Blames what the user can change: the scale when they gave one, otherwise the length of the
// section. `scale` has to be the one the width was worked out with, given or automatic.
std::string SheetTooWideError(double width, double length, long scale, bool scaleGiven,
                              Language language) {
  const bool chinese = language == Language::Chinese;
  const std::string mm = Millimetres(width);
  const std::string largest = Millimetres(kLargestSheet);
  const std::string n = std::to_string(scale);
  if (scaleGiven) {
    return chinese ? "--scale " + n + "：图幅将宽 " + mm + " 毫米，超过 " + largest + " 毫米"
                   : "--scale " + n + ": the sheet would be " + mm + " mm wide, more than " +
                         largest + " mm";
  }
  // Here the scale was derived from the length by AutomaticScale, so naming --scale would point to
  // an option that was not used.
  const std::string metres = ShortestText(length);
  return chinese ? "--section-line：剖面长 " + metres + " 米，按 1:" + n + " 图幅也宽 " + mm +
                       " 毫米，超过 " + largest + " 毫米"
                 : "--section-line: the section is " + metres + " m long, a sheet " + mm +
                       " mm wide even at 1:" + n + ", more than " + largest + " mm";
}

namespace {

// Where an elevation of the drawing comes from: a station's line, or the
// ground's profile.
std::string WhoseElevation(const DrawnStation* station, Language language) {
  // A null station means the ground's profile, as in SheetExtent and in OverflowingElevationError.
  if (language == Language::Chinese) {
    return station ? "（第 " + std::to_string(station->line) + " 行）" : "（地面）";
  }
  return station ? " (line " + std::to_string(station->line) + ")" : " (the ground)";
}

}  // namespace

std::string SheetTooHighError(const SheetExtent& extent, double exaggeration, Language language) {
  const bool chinese = language == Language::Chinese;
  const std::string mm = Millimetres(extent.height);
  const std::string largest = Millimetres(kLargestSheet);
  const std::string low = ShortestText(extent.lowestElevation) + (chinese ? " 米" : " m") +
                          WhoseElevation(extent.lowest, language);
  const std::string high = ShortestText(extent.highestElevation) + (chinese ? " 米" : " m") +
                           WhoseElevation(extent.highest, language);
  const std::string ratio = ShortestText(exaggeration);
  return chinese ? "图幅将高 " + mm + " 毫米，超过 " + largest + " 毫米：高程从 " + low + "到 " +
                       high + "，竖轴放大倍率 " + ratio
                 : "the sheet would be " + mm + " mm high, more than " + largest +
                       " mm: the elevations run from " + low + " to " + high +
                       " at an exaggeration of " + ratio;
}

// Tells the two factors, as their product has no finite value to show: 1e308 times 10 exceeds the
// largest double, about 1.8e308. With a null `station` the elevation is the ground's.
std::string OverflowingElevationError(double elevation, const DrawnStation* station,
                                      double exaggeration, Language language) {
  const std::string value = ShortestText(elevation);
  const std::string ratio = ShortestText(exaggeration);
  if (language == Language::Chinese) {
    return (station ? "第 " + std::to_string(station->line) + " 行的高程 " : "地面高程 ") + value +
           " 米乘以竖轴放大倍率 " + ratio + "，超出图中坐标所能表示的范围";
  }
  return (station ? "the elevation " + value + " m of line " + std::to_string(station->line)
                  : "the ground's elevation " + value + " m") +
         " times the exaggeration " + ratio + " is beyond any coordinate of a drawing";
}

// The text speaks of the DEM, so it fits only where one was asked; SectionRows::Place sends it
// only after ElevationAt has found nothing.
std::string NoElevationNote(Language language) {
  return language == Language::Chinese ? "未画入剖面图：没有高程，DEM 在其位置也没有高程"
                                       : "left out of the drawing: it has no elevation, nor "
                                         "has the DEM at its place";
}

// The message is built in two steps: the distance with its question about the coordinates, then,
// if a mismatch was found, one sentence that answers it. `offset` keeps the sign it was given.
std::string FarFromLineError(double length, long line, std::string_view offset,
                             const std::optional<ZoneNumberMismatch>& mismatch, Language language) {
  const bool chinese = language == Language::Chinese;
  const std::string metres = FixedText(length, 2);
  const std::string row = std::to_string(line);
  std::string message =
      chinese ? "--section-line：没有测点在剖面长 " + metres + " 米之内：最近的第 " + row +
                    " 行偏离剖面 " + std::string(offset) + " 米。剖面线与表格用的是同一坐标吗？"
              : "--section-line: no station lies within the section's length, " + metres +
                    " m, of the line; the nearest, line " + row + ", is " + std::string(offset) +
                    " m off it. Do the line and the table use the same coordinates?";
  // Without a zone number to point to, the question stands as the whole message.
  if (!mismatch) return message;
  const std::string zone = std::to_string(mismatch->zone);
  const std::string& header = mismatch->header;
  const std::string axis(mismatch->axis);
  if (chinese) {
    // `axis` holds an English word that the English text prints as it is. The Chinese text has to
    // translate it, and takes anything but "easting" for the northing.
    const std::string lineAxis = mismatch->axis == "easting" ? "东坐标" : "北坐标";
    return message +
           (mismatch->inTable
                ? "表格的 " + header + " 前带有带号 " + zone + "，剖面线的" + lineAxis + "没有。"
                : "剖面线的" + lineAxis + "前带有带号 " + zone + "，表格的 " + header + " 没有。");
  }
  // The side that carries the number is the subject of the sentence. With zone 39 and `inTable`
  // set, the table's column is said to carry 39 and the line not; otherwise the roles are swapped.
  // The leading space parts it from the question before.
  return message + (mismatch->inTable
                        ? " The table's " + header + " carries the zone number " + zone +
                              " before its values and the line's " + axis + " does not."
                        : " The line's " + axis + " carries the zone number " + zone +
                              " before its value and the table's " + header + " does not.");
}

}  // namespace quillomar
