/*
 * Words the problems of a section line and the options that go with it, in Chinese or in English.
 * DescribeSectionProblem picks the sentence by the problem's kind and fills in the option and the
 * text at fault; for a malformed value it takes the description of the right form from
 * SectionOptionNeeds. A kind without a case of its own gives an empty string.
 */
#include "table/rows/messages.h"

#include "table/rows/header_names.h"

namespace quillomar {

// The option is matched by its exact spelling. Whatever matches none of the four names tested gets
// the scale's text, so a new option needs a branch above the last return.
std::string SectionOptionNeeds(std::string_view option, Language language) {
  const bool chinese = language == Language::Chinese;
  if (option == "--section-line") {
    return chinese ? "X1,Y1,X2,Y2，即左端与右端的东、北坐标（米）"
                   : "X1,Y1,X2,Y2, the left and the right end's easting and northing in metres";
  }
  if (option == "--projection")
    return chinese ? "perpendicular 或 strike" : "perpendicular or strike";
  if (option == "--band") return chinese ? "不小于 0 的米数" : "a number of metres, 0 or more";
  if (option == "--step") return chinese ? "大于 0 的米数" : "a number of metres, more than 0";
  return chinese ? "不小于 1 的整数（比例尺 1:N 的 N）"
                 : "a whole number of 1 or more (N of the scale 1:N)";
}

std::string DescribeSectionProblem(const TableProblem& problem, Language language) {
  const bool chinese = language == Language::Chinese;
  // What this holds depends on the kind: the rejected value for a malformed option, the column's
  // name for an exaggeration column, or what else gives the azimuth.
  const std::string& names = problem.names;
  const std::string option(problem.option);
  using Kind = TableProblem::Kind;
  switch (problem.kind) {
    case Kind::BadSectionLine:
      return chinese
                 ? option + "：“" + names + "” 应为 " + SectionOptionNeeds(option, language)
                 : option + ": \"" + names + "\" is not " + SectionOptionNeeds(option, language);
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
    // With option --band and names -5, the English text reads: --band: "-5" is not a number of
    // metres, 0 or more.
    case Kind::BadSectionOption: {
      const std::string needs = SectionOptionNeeds(option, language);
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

}  // namespace quillomar
