#include "table/section_messages.h"

#include <charconv>

#include "table/header_names.h"

namespace quillomar {

std::string DescribeSectionProblem(const TableProblem& problem, Language language) {
  const bool chinese = language == Language::Chinese;
  const std::string& names = problem.names;
  const std::string option(problem.option);
  using Kind = TableProblem::Kind;
  switch (problem.kind) {
    case Kind::BadSectionLine:
      return chinese ? "--section-line：“" + names +
                           "” 应为 X1,Y1,X2,Y2，即左端与右端的东、北坐标（米）"
                     : "--section-line: \"" + names +
                           "\" is not X1,Y1,X2,Y2, the left and the right end's easting and "
                           "northing in metres";
    case Kind::SectionLineEnds:
      return chinese ? "--section-line：两端是同一点"
                     : "--section-line: its two ends are one point";
    case Kind::NoCoordinates:
      return chinese ? "给了 --section-line，但没有坐标列：表头须有 " +
                           HeaderChoice(Quantity::Easting, language) + "，以及 " +
                           HeaderChoice(Quantity::Northing, language)
                     : "--section-line needs coordinates: the header needs " +
                           HeaderChoice(Quantity::Easting, language) + ", and " +
                           HeaderChoice(Quantity::Northing, language);
    case Kind::SectionAndAzimuth:
      return chinese ? "--section-line 已定剖面方位，不能再用 " + names
                     : "--section-line gives the section azimuth: " + names + " cannot too";
    case Kind::BadSectionOption: {
      const std::string needs =
          option == "--projection"
              ? (chinese ? "perpendicular 或 strike" : "perpendicular or strike")
          : option == "--band" ? (chinese ? "不小于 0 的米数" : "a number of metres, 0 or more")
                               : (chinese ? "不小于 1 的整数（比例尺 1:N 的 N）"
                                          : "a whole number of 1 or more (N of the scale 1:N)");
      return chinese ? option + "：“" + names + "” 应为" + needs
                     : option + ": \"" + names + "\" is not " + needs;
    }
    case Kind::SectionOptionAlone:
      return chinese ? option + " 须与 --section-line 同用" : option + " needs --section-line";
    case Kind::ExaggerationColumnDrawn:
      return chinese ? "剖面图只有一个竖轴放大倍率：用 --exaggeration，不用列“" + names + "”"
                     : "a drawing has one exaggeration: give --exaggeration, not the column \"" +
                           names + "\"";
    default: break;
  }
  return {};
}

std::string DescribeSectionLine(const SectionPlan& plan, Language language) {
  char azimuth[64];
  char length[64];
  *std::to_chars(azimuth, azimuth + sizeof azimuth - 1, plan.azimuth).ptr = '\0';
  *std::to_chars(length, length + sizeof length - 1, plan.length, std::chars_format::fixed, 2).ptr =
      '\0';
  return language == Language::Chinese
             ? std::string("剖面右端方位每行取 ") + azimuth + "，由 --section-line 给出（剖面长 " +
                   length + " 米）"
             : std::string("section azimuth ") + azimuth +
                   " for every row, from --section-line (the section is " + length + " m long)";
}

std::string StrikeAlongSectionError(Language language) {
  return language == Language::Chinese ? "走向与剖面方向相差不到 1°，沿走向投影不到剖面线上"
                                       : "strike: within 1 degree of the section's direction, it "
                                         "cannot meet the section line";
}

std::string OutsideBandNote(std::string_view offset, std::string_view band, Language language) {
  return language == Language::Chinese
             ? "未画入剖面图：偏离剖面 " + std::string(offset) + " 米，超出 " + std::string(band) +
                   " 米"
             : "left out of the drawing: " + std::string(offset) + " m off the section line, " +
                   "beyond the band of " + std::string(band) + " m";
}

std::string BeyondEndsNote(std::string_view distance, Language language) {
  return language == Language::Chinese
             ? "未画入剖面图：投影点距左端 " + std::string(distance) + " 米，在剖面两端之外"
             : "left out of the drawing: its place " + std::string(distance) +
                   " m from the left end lies beyond the section's ends";
}

}  // namespace quillomar
