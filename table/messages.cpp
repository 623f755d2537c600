#include "table/messages.h"

namespace quillomar {
namespace {

using Kind = TableProblem::Kind;

std::string Quoted(std::string_view text, Language language) {
  return language == Language::Chinese ? "“" + std::string(text) + "”"
                                       : "\"" + std::string(text) + "\"";
}

}  // namespace

std::string_view OptionOf(Quantity quantity) {
  return quantity == Quantity::Exaggeration ? "--exaggeration" : "--section-azimuth";
}

std::string_view AllowedRange(Quantity quantity, Language language) {
  const bool chinese = language == Language::Chinese;
  switch (quantity) {
    case Quantity::Exaggeration: return chinese ? "不小于 0 的数" : "a number of 0 or more";
    case Quantity::Dip: return chinese ? "不小于 0 且小于 90 的数" : "a number from 0 to below 90";
    default: return chinese ? "介于 0 与 360 之间的数" : "a number from 0 to 360";
  }
}

std::string Describe(const TableProblem& problem, Language language) {
  const bool chinese = language == Language::Chinese;
  const std::string& names = problem.names;
  switch (problem.kind) {
    case Kind::Empty: return chinese ? "表格是空的" : "the table is empty";
    case Kind::NoDip:
      return chinese ? "没有倾角列：表头须有 dip、true_dip 或 倾角"
                     : "no dip column: the header needs dip, true_dip or 倾角";
    case Kind::NoDirection:
      return chinese ? "没有倾向或走向列：表头须有 dip_direction、dip direction、dipdir、倾向、"
                       "strike 或 走向"
                     : "no dip direction or strike column: the header needs dip_direction, "
                       "dip direction, dipdir, 倾向, strike or 走向";
    case Kind::DirectionAndStrike:
      return chinese ? "既有倾向列又有走向列（" + names + "）：只留一列"
                     : "both a dip direction and a strike column (" + names + "): keep one";
    case Kind::NoSectionAzimuth:
      return chinese ? "没有剖面右端方位：表头须有 section_azimuth、剖面右端方位 或 剖面方位，"
                       "或给出 --section-azimuth 度数"
                     : "no section azimuth: the header needs section_azimuth, 剖面右端方位 or "
                       "剖面方位, or give --section-azimuth DEG";
    case Kind::ColumnAndOption:
      return chinese ? "列 " + Quoted(names, language) + " 与 " + std::string(problem.option) +
                           " 给出同一个量：只用其一"
                     : "the column " + Quoted(names, language) + " and " +
                           std::string(problem.option) + " give the same quantity: use one";
    case Kind::HeaderTwice:
      return chinese ? "两列表示同一个量（" + names + "）：只留一列"
                     : "two columns stand for the same quantity (" + names + "): keep one";
    case Kind::BadOption: break;
  }
  const Quantity quantity = problem.option == OptionOf(Quantity::Exaggeration)
                                ? Quantity::Exaggeration
                                : Quantity::SectionAzimuth;
  return std::string(problem.option) + ": " + Quoted(names, Language::English) + " is not " +
         std::string(AllowedRange(quantity, Language::English));
}

std::string Describe(const RowError& error, std::string_view header, std::string_view text,
                     Language language) {
  const std::string range(AllowedRange(error.quantity, language));
  const std::string column(header);
  if (language == Language::Chinese) {
    switch (error.kind) {
      case RowError::Kind::Blank: return column + "：空白，应为" + range;
      case RowError::Kind::NotANumber:
        return column + "：" + Quoted(text, language) + " 不是数，应为" + range;
      case RowError::Kind::OutOfRange:
        return column + "：" + std::string(text) + " 超出范围，应为" + range;
    }
  }
  switch (error.kind) {
    case RowError::Kind::Blank: return column + ": blank, needs " + range;
    case RowError::Kind::NotANumber:
      return column + ": " + Quoted(text, language) + " is not a number, needs " + range;
    case RowError::Kind::OutOfRange: break;
  }
  return column + ": " + std::string(text) + " is out of range, needs " + range;
}

std::string LinePrefix(long line, Language language) {
  return language == Language::Chinese ? "第 " + std::to_string(line) + " 行："
                                       : "line " + std::to_string(line) + ": ";
}

}  // namespace quillomar
