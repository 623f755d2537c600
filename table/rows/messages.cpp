#include "table/rows/messages.h"

#include "table/rows/header_names.h"

namespace quillomar {
namespace {

using Kind = TableProblem::Kind;

std::string Quoted(std::string_view text, Language language) {
  return language == Language::Chinese ? "“" + std::string(text) + "”"
                                       : "\"" + std::string(text) + "\"";
}

// What an option needs: the range of the quantity it gives for every row,
// or what a section option needs.
std::string OptionNeeds(std::string_view option, Language language) {
  for (const QuantityNames& names : RecognisedQuantities()) {
    if (names.option == option) return std::string(AllowedRange(names.quantity, language));
  }
  return SectionOptionNeeds(option, language);
}

std::string DescribeSource(const QuantitySource& source, Language language) {
  const bool chinese = language == Language::Chinese;
  const std::string name(NameOf(source.quantity, language));
  const std::string option(NamesOf(source.quantity).option);
  switch (source.from) {
    case QuantitySource::From::Column:
      return chinese ? name + "取自第 " + std::to_string(source.column + 1) + " 列" +
                           Quoted(source.text, language)
                     : name + " from column " + std::to_string(source.column + 1) + " " +
                           Quoted(source.text, language);
    case QuantitySource::From::Option:
      return chinese ? name + "每行取 " + source.text + "，由 " + option + " 给出"
                     : name + " " + source.text + " for every row, from " + option;
    case QuantitySource::From::Default: break;
  }
  return chinese
             ? name + "每行取 " + source.text + "：既无" + name + "列，也无 " + option
             : name + " " + source.text + " for every row: no " + name + " column and no " + option;
}

}  // namespace

std::string_view AllowedRange(Quantity quantity, Language language) {
  const bool chinese = language == Language::Chinese;
  switch (quantity) {
    case Quantity::Exaggeration: return chinese ? "不小于 0 的数" : "a number of 0 or more";
    case Quantity::SectionAzimuth:
    case Quantity::DipDirection:
    case Quantity::Strike: return chinese ? "介于 0 与 360 之间的数" : "a number from 0 to 360";
    case Quantity::Dip: return chinese ? "不小于 0 且小于 90 的数" : "a number from 0 to below 90";
    case Quantity::Easting:
    case Quantity::Northing:
    case Quantity::Elevation: return chinese ? "以米计的数" : "a number of metres";
    case Quantity::Station: return chinese ? "一个名称，任何文字" : "a name, any text";
    case Quantity::Attitude: return FormsOf(quantity, false, language);
  }
  return {};
}

std::string Describe(const TableProblem& problem, Language language) {
  const bool chinese = language == Language::Chinese;
  const std::string& names = problem.names;
  const std::string option(problem.option);
  switch (problem.kind) {
    case Kind::Empty: return chinese ? "表格是空的" : "the table is empty";
    case Kind::NoDip:
      return chinese ? "没有倾角列：表头须有 " + HeaderChoice(Quantity::Dip, language) +
                           "，或产状列 " + HeaderChoice(Quantity::Attitude, language)
                     : "no dip column: the header needs " + HeaderChoice(Quantity::Dip, language) +
                           ", or an attitude column, " + HeaderChoice(Quantity::Attitude, language);
    case Kind::NoDirection:
      return chinese
                 ? "没有倾向或走向列：表头须有 " + HeaderChoice(Quantity::DipDirection, language) +
                       "，或 " + HeaderChoice(Quantity::Strike, language)
                 : "no dip direction or strike column: the header needs " +
                       HeaderChoice(Quantity::DipDirection, language) + ", or " +
                       HeaderChoice(Quantity::Strike, language);
    case Kind::AttitudeAndColumn:
      return chinese ? "产状列已给出倾向与倾角，又有另一列（" + names + "）：只留产状列或另一列"
                     : "an attitude column gives the dip direction and the dip, and so does "
                       "another (" +
                           names + "): keep one";
    case Kind::NoSectionAzimuth:
      return chinese ? "没有剖面右端方位：表头须有 " +
                           HeaderChoice(Quantity::SectionAzimuth, language) +
                           "，或给出 --section-azimuth 度数"
                     : "no section azimuth: the header needs " +
                           HeaderChoice(Quantity::SectionAzimuth, language) +
                           ", or give --section-azimuth DEG";
    case Kind::ColumnAndOption:
      return chinese ? "列 " + Quoted(names, language) + " 与 " + option + " 给出同一个量：只用其一"
                     : "the column " + Quoted(names, language) + " and " + option +
                           " give the same quantity: use one";
    case Kind::HeaderTwice:
      return chinese ? "两列表示同一个量（" + names + "）：只留一列"
                     : "two columns stand for the same quantity (" + names + "): keep one";
    case Kind::Workbook:
      return chinese ? "这是电子表格工作簿（.xlsx 或 .ods），不是表格：请另存为 CSV"
                     : "this is a spreadsheet workbook (.xlsx or .ods), not a table: save it as "
                       "CSV";
    case Kind::LegacyWorkbook:
      return chinese ? "这是旧式电子表格工作簿（.xls），不是表格：请另存为 CSV"
                     : "this is a legacy spreadsheet workbook (.xls), not a table: save it as CSV";
    case Kind::Utf16:
      return chinese ? "这是 UTF-16 文本：请另存为 CSV（UTF-8）"
                     : "this is UTF-16 text: save it as CSV (UTF-8)";
    case Kind::BadOption: break;
    case Kind::OptionOutOfRange:
      return chinese ? option + "：" + names + " 超出范围，应为" + OptionNeeds(option, language)
                     : option + ": " + names + " is out of range, needs " +
                           OptionNeeds(option, language);
    case Kind::BadSectionLine:
    case Kind::SectionLineEnds:
    case Kind::NoCoordinates:
    case Kind::SectionAndAzimuth:
    case Kind::BadSectionOption:
    case Kind::SectionOptionAlone:
    case Kind::ExaggerationColumnDrawn: return DescribeSectionProblem(problem, language);
  }
  const std::string range = OptionNeeds(option, language);
  return chinese ? option + "：" + Quoted(names, language) + " 不是" + range
                 : option + ": " + Quoted(names, language) + " is not " + range;
}

std::string_view FormsOf(Quantity quantity, bool besideStrike, Language language) {
  const bool chinese = language == Language::Chinese;
  switch (quantity) {
    case Quantity::DipDirection:
    case Quantity::Strike:
      return chinese ? "介于 0 与 360 之间的数、度分（135°30′）或象限方位（S45E）"
                     : "a number from 0 to 360, degrees and minutes (135°30′) or a quadrant "
                       "bearing (S45E)";
    case Quantity::Dip:
      if (besideStrike) {
        return chinese ? "不小于 0 且小于 90 的数或度分（45°30′），可带倾向象限（30SE）"
                       : "a number from 0 to below 90 or degrees and minutes (45°30′), perhaps "
                         "with its dip quadrant (30SE)";
      }
      return chinese ? "不小于 0 且小于 90 的数或度分（45°30′）"
                     : "a number from 0 to below 90 or degrees and minutes (45°30′)";
    case Quantity::Attitude:
      return chinese ? "倾向∠倾角或倾向/倾角（135∠45、135/45），倾向介于 0 与 360 之间，倾角不小于 "
                       "0 且小于 90"
                     : "dip direction∠dip or dip direction/dip (135∠45, 135/45), the dip "
                       "direction from 0 to 360, the dip from 0 to below 90";
    default: break;
  }
  return AllowedRange(quantity, language);
}

std::string Describe(const RowError& error, RowField field, RowField beside, Language language) {
  using enum RowError::Kind;
  const bool chinese = language == Language::Chinese;
  const std::string column(field.header);
  const std::string text(field.text);
  const std::string quoted = Quoted(field.text, language);
  // An attitude's range is its part's.
  const Quantity ranged = error.part.value_or(error.quantity);
  const std::string range(AllowedRange(ranged, language));
  const std::string part = error.part ? std::string(NameOf(*error.part, language)) : "";
  switch (error.kind) {
    case Blank: return column + (chinese ? "：空白，应为" : ": blank, needs ") + range;
    case NotANumber:
      return chinese ? column + "：" + quoted + " 不是数，应为" + range
                     : column + ": " + quoted + " is not a number, needs " + range;
    case NotInForm: {
      const std::string forms(FormsOf(error.quantity, error.beside.has_value(), language));
      return chinese
                 ? column + "：" + quoted + " 不合此列的任何写法，应为" + forms
                 : column + ": " + quoted + " is in none of this column's forms, needs " + forms;
    }
    case SixtyOrMore:
      if (error.part) {
        return chinese ? column + "：" + quoted + " 的" + part + "中分或秒不小于 60"
                       : column + ": " + quoted + " has minutes or seconds of 60 or more in its " +
                             part;
      }
      return chinese ? column + "：" + quoted + " 的分或秒不小于 60"
                     : column + ": " + quoted + " has minutes or seconds of 60 or more";
    case OutOfRange:
      if (error.part) {
        return chinese
                   ? column + "：" + text + " 的" + part + "超出范围，应为" + range
                   : column + ": " + text + ": its " + part + " is out of range, needs " + range;
      }
      return chinese ? column + "：" + text + " 超出范围，应为" + range
                     : column + ": " + text + " is out of range, needs " + range;
    case BearingBeyond90:
      return chinese ? column + "：" + text + " 超出范围，象限方位的角度应介于 0 与 90 之间"
                     : column + ": " + text +
                           " is out of range, needs a quadrant bearing's angle from 0 to 90";
    case AlongStrike:
      return chinese ? column + "：" + quoted + " 的倾向象限沿着" + std::string(beside.header) +
                           " " + std::string(beside.text) + "，分不出倾向哪一侧"
                     : column + ": the quadrant of " + quoted + " lies along the " +
                           std::string(beside.header) + " " + std::string(beside.text) +
                           ": it names neither side of it";
    case StrikeOffDirection:
      return chinese ? column + " " + text + " 与" + std::string(beside.header) + " " +
                           std::string(beside.text) + " ± 90 相差超过 1°"
                     : column + " " + text + " is more than 1° from " + std::string(beside.header) +
                           " " + std::string(beside.text) + " ± 90";
  }
  return {};
}

std::string Describe(RecordProblem problem, bool gb18030, Language language) {
  const bool chinese = language == Language::Chinese;
  const std::string encoding = gb18030 ? "GB18030" : "UTF-8";
  if (problem == RecordProblem::QuoteUnclosed) {
    return chinese ? "此行开始的引号没有闭合，其后各行都落在此行之中"
                   : "the quote that opens on this line is never closed: every line after it is "
                     "in this row";
  }
  return chinese ? "含有不是 " + encoding + " 字符的字节（写作 U+FFFD），此行不计算"
                 : "bytes that are no " + encoding +
                       " character (written as U+FFFD): the row is not computed";
}

std::string DescribeSources(std::span<const QuantitySource> sources, Language language) {
  std::string line;
  for (const QuantitySource& source : sources) {
    if (!line.empty()) line += language == Language::Chinese ? "；" : "; ";
    line += DescribeSource(source, language);
  }
  return line;
}

std::string DescribeNotations(std::span<const ColumnNotations> columns, Language language) {
  const bool chinese = language == Language::Chinese;
  struct Named {
    Notation notation;
    std::string_view english;
    std::string_view chinese;
  };
  constexpr Named kNames[] = {
      {Notation::Attitude, "dip direction∠dip", "倾向∠倾角"},
      {Notation::Number, "numbers", "数"},
      {Notation::DegreesMinutesSeconds, "degrees and minutes", "度分秒"},
      {Notation::QuadrantBearing, "quadrant bearings", "象限方位"},
      {Notation::DipQuadrant, "dips with their quadrant", "带倾向象限的倾角"},
  };
  std::string line;
  for (const ColumnNotations& column : columns) {
    if (column.notations == Notations() || column.notations == Notations(Notation::Number)) {
      continue;
    }
    std::string read;
    for (const Named& named : kNames) {
      if (!column.notations.Has(named.notation)) continue;
      if (!read.empty()) read += chinese ? "、" : ", ";
      read += chinese ? named.chinese : named.english;
    }
    if (!line.empty()) line += chinese ? "；" : "; ";
    line += chinese ? column.header + "按" + read + "读取" : column.header + " read as " + read;
  }
  return line;
}

std::string DescribeHeaderLine(long line, std::size_t linesAbove, Language language) {
  return language == Language::Chinese
             ? "表头在第 " + std::to_string(line) + " 行，其上 " + std::to_string(linesAbove) +
                   " 行原样写回"
             : "header on line " + std::to_string(line) + ", below " + std::to_string(linesAbove) +
                   (linesAbove == 1 ? " line written back as it is"
                                    : " lines written back as they are");
}

std::string LinePrefix(long line, Language language) {
  return language == Language::Chinese ? "第 " + std::to_string(line) + " 行："
                                       : "line " + std::to_string(line) + ": ";
}

}  // namespace quillomar
