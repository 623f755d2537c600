/*
 * Turns what was found while reading a table into sentences in English or Chinese: problems of the
 * whole table, errors of single rows, and notes on the encoding, the sources of quantities and the
 * notations read. Nothing is kept between calls; each text is built from the arguments and the
 * table of quantity names. AllowedRange and FormsOf supply the "needs ..." endings that the
 * Describe overloads share, and they call each other for some quantities. Section problems are
 * passed on to DescribeSectionProblem.
 */
#include "table/rows/messages.h"

#include "table/csv/record.h"
#include "table/rows/header_names.h"

namespace quillomar {
namespace {

using Kind = TableProblem::Kind;

// The text goes in as it stands: quotes inside it are neither doubled nor escaped.
std::string Quoted(std::string_view text, Language language) {
  return language == Language::Chinese ? "“" + std::string(text) + "”"
                                       : "\"" + std::string(text) + "\"";
}

// What an option needs: the range of the quantity it gives for every row,
// the encodings read, or what a section option needs.
std::string OptionNeeds(std::string_view option, Language language) {
  // An option that stands for a quantity takes that quantity's range, so its message and the
  // column's name the same limits.
  for (const QuantityNames& names : RecognisedQuantities()) {
    if (names.option == option) return std::string(AllowedRange(names.quantity, language));
  }
  // The encoding is no quantity, so the search above cannot find it.
  if (option == "--encoding") {
    return language == Language::Chinese ? "utf-8、gb18030 或 windows-1252"
                                         : "utf-8, gb18030 or windows-1252";
  }
  return SectionOptionNeeds(option, language);
}

std::string DescribeSource(const QuantitySource& source, Language language) {
  const bool chinese = language == Language::Chinese;
  const std::string name(NameOf(source.quantity, language));
  const std::string option(NamesOf(source.quantity).option);
  switch (source.from) {
    case QuantitySource::From::Column:
      // Columns are held from 0 and told from 1: a `column` of 2 is written as "column 3".
      return chinese ? name + "取自第 " + std::to_string(source.column + 1) + " 列" +
                           Quoted(source.text, language)
                     : name + " from column " + std::to_string(source.column + 1) + " " +
                           Quoted(source.text, language);
    case QuantitySource::From::Option:
      return chinese ? name + "每行取 " + source.text + "，由 " + option + " 给出"
                     : name + " " + source.text + " for every row, from " + option;
    // Leaves the switch for the return below, which says that neither a column nor an option gave
    // the value.
    case QuantitySource::From::Default: break;
  }
  return chinese
             ? name + "每行取 " + source.text + "：既无" + name + "列，也无 " + option
             : name + " " + source.text + " for every row: no " + name + " column and no " + option;
}

// Why a table that is not UTF-8 is read in the other encoding guessed:
// "no UTF-8 sequence, Latin letters beside the bytes", or its Chinese form.
std::string WhyNotUtf8(const EncodingGuess& guess, Language language) {
  using Why = EncodingGuess::Why;
  // Called by DescribeEncoding for the reasons it does not word itself. The result has two halves:
  // why the table is not UTF-8, then what decided between the other two encodings.
  const bool chinese = language == Language::Chinese;
  const EncodingEvidence& e = guess.evidence;
  const auto n = [](std::size_t count) { return std::to_string(count); };
  // With 4 of 10 bytes in sequences this reads "only 4 of 10 bytes beyond ASCII in UTF-8
  // sequences"; with none, the counts are left out.
  const std::string notUtf8 = e.inUtf8 == 0 ? (chinese ? "没有 UTF-8 字符" : "no UTF-8 sequence")
                              : chinese ? "非 ASCII 的 " + n(e.beyondAscii) + " 个字节中只有 " +
                                              n(e.inUtf8) + " 个组成 UTF-8 字符"
                                        : "only " + n(e.inUtf8) + " of " + n(e.beyondAscii) +
                                              " bytes beyond ASCII in UTF-8 sequences";
  std::string because;
  switch (guess.why) {
    case Why::ChineseHeaders: because = chinese ? "表头是中文" : "Chinese headers"; break;
    case Why::LatinHeaders:
      because = chinese ? "表头是拉丁字母" : "Latin letters in the headers";
      break;
    case Why::ChinesePairs:
      because = chinese ? "双字节组成汉字" : "Chinese characters in the byte pairs";
      break;
    case Why::LatinLetters:
      because = chinese ? "这些字节两旁是拉丁字母" : "Latin letters beside the bytes";
      break;
    // From DescribeEncoding only FewerUnknown comes here, as the other reasons it passes on have
    // their own cases above.
    default: {
      const bool gb18030 = guess.encoding == Encoding::Gb18030;
      // Counts the bytes that the encoding not chosen fails to read, since those speak for the
      // chosen one. With GB18030 guessed and noWindows1252 at 3, the reason is "3 bytes
      // Windows-1252 cannot read"; at 0 nothing tells the two apart.
      const std::size_t unread = gb18030 ? e.noWindows1252 : e.noGb18030;
      const std::string other = gb18030 ? "Windows-1252" : "GB18030";
      because = unread == 0 ? (chinese ? "没有可以区分它与 " + other + " 的字节"
                                       : "nothing that tells it from " + other)
                : chinese
                    ? "有 " + n(unread) + " 个字节 " + other + " 读不出"
                    : n(unread) + (unread == 1 ? " byte " : " bytes ") + other + " cannot read";
      break;
    }
  }
  return notUtf8 + (chinese ? "，" : ", ") + because;
}

}  // namespace

// The returned view is of a string literal, so it outlives the call and callers may keep it.
std::string_view AllowedRange(Quantity quantity, Language language) {
  const bool chinese = language == Language::Chinese;
  switch (quantity) {
    case Quantity::VertScale: return chinese ? "不小于 0 的数" : "a number of 0 or more";
    case Quantity::SectionAzimuth:
    case Quantity::DipDirection:
    case Quantity::Strike: return chinese ? "介于 0 与 360 之间的数" : "a number from 0 to 360";
    case Quantity::TrueDip: return chinese ? "不小于 0 且小于 90 的数" : "a number from 0 to below 90";
    case Quantity::Easting:
    case Quantity::Northing:
    case Quantity::Elevation: return chinese ? "以米计的数" : "a number of metres";
    case Quantity::Station: return chinese ? "一个名称，任何文字" : "a name, any text";
    // An attitude has no single range, so its written forms stand in. FormsOf must keep its own
    // case for Attitude: its default calls back here, and the two would then call each other
    // without end.
    case Quantity::Attitude: return FormsOf(quantity, false, language);
  }
  return {};
}

// What `names` holds depends on the kind: headers as written, a line number for RecordTooLong, or
// the value given to an option. `option` is used only by the kinds that concern one.
std::string Describe(const TableProblem& problem, Language language) {
  const bool chinese = language == Language::Chinese;
  const std::string& names = problem.names;
  const std::string option(problem.option);
  switch (problem.kind) {
    case Kind::Empty: return chinese ? "表格是空的" : "the table is empty";
    case Kind::NoDip:
      return chinese ? "没有倾角列：表头须有 " + HeaderChoice(Quantity::TrueDip, language) +
                           "，或产状列 " + HeaderChoice(Quantity::Attitude, language)
                     : "no dip column: the header needs " + HeaderChoice(Quantity::TrueDip, language) +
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
    case Kind::ZipArchive:
      return chinese ? "这是 zip 压缩包，不是表格：请解压出其中的 CSV 文件"
                     : "this is a zip archive, not a table: take the CSV file out of it";
    case Kind::LegacyWorkbook:
      return chinese ? "这是旧式电子表格工作簿（.xls），不是表格：请另存为 CSV"
                     : "this is a legacy spreadsheet workbook (.xls), not a table: save it as CSV";
    case Kind::Utf16:
      return chinese ? "这是 UTF-16 文本：请另存为 CSV（UTF-8）"
                     : "this is UTF-16 text: save it as CSV (UTF-8)";
    case Kind::RecordTooLong: {
      // A whole division: a limit that is no multiple of 1 MiB would be told rounded down.
      const std::string limit = std::to_string(kLongestRecord / (1024 * 1024)) + " MiB";
      return chinese ? "第 " + names + " 行超过 " + limit +
                           "，即一条记录所能有的最大长度：表格不再往下读"
                     : "line " + names + " is longer than " + limit +
                           ", the most one record may hold: the table is read no further";
    }
    // Worded after the switch. As the switch has no default, a compiler can warn of a kind without
    // a case; such a kind would otherwise get BadOption's wording too.
    case Kind::BadOption: break;
    // The value was read as a number but lies outside the range, so it stands without quotes,
    // unlike a BadOption's text below.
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
  // For --exaggeration given as abc this ends as: --exaggeration: "abc" is not a number of 0 or
  // more.
  const std::string range = OptionNeeds(option, language);
  return chinese ? option + "：" + Quoted(names, language) + " 不是" + range
                 : option + ": " + Quoted(names, language) + " is not " + range;
}

// Tells how a value may be written, where AllowedRange tells only its limits. `besideStrike`
// changes the answer for TrueDip alone. Like AllowedRange, it returns views of literals.
std::string_view FormsOf(Quantity quantity, bool besideStrike, Language language) {
  const bool chinese = language == Language::Chinese;
  switch (quantity) {
    case Quantity::DipDirection:
    case Quantity::Strike:
      return chinese ? "介于 0 与 360 之间的数、度分（135°30′）或象限方位（S45E）"
                     : "a number from 0 to 360, degrees and minutes (135°30′) or a quadrant "
                       "bearing (S45E)";
    case Quantity::TrueDip:
      // A quadrant chooses between the two sides of a strike, so that form is offered only for a
      // dip beside one.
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
  // The remaining quantities have no special notation here, so their range says all there is to
  // say.
  return AllowedRange(quantity, language);
}

// `field` is the field at fault and `beside` the one it was compared with; only AlongStrike and
// StrikeOffDirection read `beside`, so for other kinds its content does not matter. Text that
// could not be read is quoted, while a value that was read but lies out of range is not.
std::string Describe(const RowError& error, RowField field, RowField beside, Language language) {
  using enum RowError::Kind;
  const bool chinese = language == Language::Chinese;
  const std::string column(field.header);
  const std::string text(field.text);
  const std::string quoted = Quoted(field.text, language);
  // An attitude's range is its part's.
  const Quantity ranged = error.part.value_or(error.quantity);
  // For "135∠90" the part is the dip, which gives "a number from 0 to below 90". An attitude error
  // without a part, such as a blank field, gets the attitude's written forms instead.
  const std::string range(AllowedRange(ranged, language));
  const std::string part = error.part ? std::string(NameOf(*error.part, language)) : "";
  switch (error.kind) {
    case Blank: return column + (chinese ? "：空白，应为" : ": blank, needs ") + range;
    case NotANumber:
      return chinese ? column + "：" + quoted + " 不是数，应为" + range
                     : column + ": " + quoted + " is not a number, needs " + range;
    case NotInForm: {
      // That the error names a quantity beside it is what tells FormsOf to offer a dip with its
      // quadrant.
      const std::string forms(FormsOf(error.quantity, error.beside.has_value(), language));
      return chinese
                 ? column + "：" + quoted + " 不合此列的任何写法，应为" + forms
                 : column + ": " + quoted + " is in none of this column's forms, needs " + forms;
    }
    case SixtyOrMore:
      // An attitude holds two angles, so the message names the one at fault: "135∠45°75′" has 60
      // or more "in its dip".
      if (error.part) {
        return chinese ? column + "：" + quoted + " 的" + part + "中分或秒不小于 60"
                       : column + ": " + quoted + " has minutes or seconds of 60 or more in its " +
                             part;
      }
      return chinese ? column + "：" + quoted + " 的分或秒不小于 60"
                     : column + ": " + quoted + " has minutes or seconds of 60 or more";
    case OutOfRange:
      // "361∠45" under the header "attitude" gives: attitude: 361∠45: its dip direction is out of
      // range, needs a number from 0 to 360.
      if (error.part) {
        return chinese
                   ? column + "：" + text + " 的" + part + "超出范围，应为" + range
                   : column + ": " + text + ": its " + part + " is out of range, needs " + range;
      }
      return chinese ? column + "：" + text + " 超出范围，应为" + range
                     : column + ": " + text + " is out of range, needs " + range;
    // Apart from OutOfRange because the column's range would mislead: the 91 of N91E does lie
    // between 0 and 360, but a bearing's angle ends at 90.
    case BearingBeyond90:
      return chinese ? column + "：" + text + " 超出范围，象限方位的角度应介于 0 与 90 之间"
                     : column + ": " + text +
                           " is out of range, needs a quadrant bearing's angle from 0 to 90";
    // For a dip of 30NE beside a strike of 45 this reads: dip: the quadrant of "30NE" lies along
    // the strike 45: it names neither side of it.
    case AlongStrike:
      return chinese ? column + "：" + quoted + " 的倾向象限沿着" + std::string(beside.header) +
                           " " + std::string(beside.text) + "，分不出倾向哪一侧"
                     : column + ": the quadrant of " + quoted + " lies along the " +
                           std::string(beside.header) + " " + std::string(beside.text) +
                           ": it names neither side of it";
    // The sentence is true whichever of the two fields comes first: 137 is 2° from 45 + 90, and 45
    // is 2° from 137 - 90.
    case StrikeOffDirection:
      return chinese ? column + " " + text + " 与" + std::string(beside.header) + " " +
                           std::string(beside.text) + " ± 90 相差超过 1°"
                     : column + " " + text + " is more than 1° from " + std::string(beside.header) +
                           " " + std::string(beside.text) + " ± 90";
  }
  return {};
}

// `read` matters only for the last message, on bytes that do not fit the encoding. That message is
// also the answer for any problem other than the two quote problems tested first.
std::string Describe(RecordProblem problem, Encoding read, Language language) {
  const bool chinese = language == Language::Chinese;
  const std::string encoding(EncodingName(read));
  if (problem == RecordProblem::QuoteUnclosed) {
    return chinese ? "此行开始的引号没有闭合，其后各行都落在此行之中"
                   : "the quote that opens on this line is never closed: every line after it is "
                     "in this row";
  }
  if (problem == RecordProblem::QuoteCutByLf) {
    return chinese ? "此行开始的引号在换行符 LF 之前没有闭合：此表各行以 CR 结束，LF 也结束一行"
                   : "the quote that opens on this line is still open at an LF, which ends a line "
                     "in this table of CR line endings";
  }
  return chinese ? "含有不是 " + encoding + " 字符的字节（写作 U+FFFD），此行不计算"
                 : "bytes that are no " + encoding +
                       " character (written as U+FFFD): the row is not computed";
}

// `beyond` is the text past the header's last column, quoted so that the reader can find the
// surplus in the row.
std::string DescribeTooManyFields(std::size_t fields, std::size_t headerFields,
                                  std::string_view beyond, Language language) {
  const std::string count = std::to_string(fields);
  const std::string header = std::to_string(headerFields);
  return language == Language::Chinese
             ? count + " 个字段，表头只有 " + header + " 个；表头末列之后：" +
                   Quoted(beyond, language)
             : count + " fields, the header has " + header +
                   "; beyond its last column: " + Quoted(beyond, language);
}

// Joins three pieces: the encoding's name, the reason for it, and a note where only the beginning
// of the input was looked at.
std::string DescribeEncoding(const EncodingGuess& guess, Language language) {
  using Why = EncodingGuess::Why;
  const bool chinese = language == Language::Chinese;
  const EncodingEvidence& e = guess.evidence;
  const std::string name(EncodingName(guess.encoding));
  const std::string read = chinese ? "按 " + name + " 读取" : "read as " + name;
  // Empty unless the guess rests on a sample. The two reasons that do not rest on counting bytes,
  // Asked and ByteOrderMark, leave it out below.
  const std::string sample = !guess.sampled ? ""
                             : chinese ? "（只看了前 64 KiB：标准输入只能读一遍）"
                                       : " in the first 64 KiB (standard input is read once)";
  const auto n = [](std::size_t count) { return std::to_string(count); };
  // Unsigned, so it holds only while inUtf8 is no more than beyondAscii; 40 bytes beyond ASCII
  // with 38 in sequences leave 2. Only MostlyUtf8 uses it.
  const std::size_t stray = e.beyondAscii - e.inUtf8;
  switch (guess.why) {
    case Why::Asked: return read + (chinese ? "：由 --encoding 指定" : ": --encoding says so");
    case Why::ByteOrderMark:
      return read + (chinese ? "：开头有字节顺序标记" : ": a byte-order mark says so");
    case Why::AsciiOnly: return read + (chinese ? "：只有 ASCII 字节" : ": ASCII only") + sample;
    case Why::AllUtf8:
      return read + (chinese ? "：全部是有效的 UTF-8" : ": valid UTF-8 throughout") + sample;
    case Why::MostlyUtf8: {
      const std::string where =
          e.strayLines == 1 ? (chinese ? "第 " + std::to_string(e.firstStrayLine) + " 行"
                                       : "on line " + std::to_string(e.firstStrayLine))
          : chinese
              ? "第 " + std::to_string(e.firstStrayLine) + " 行起的 " + n(e.strayLines) + " 行"
              : "on " + n(e.strayLines) + " lines from line " + std::to_string(e.firstStrayLine);
      return chinese ? read + "（" + where + "有 " + n(stray) + " 个字节不是）" + sample
                     : read + " (" + n(stray) + (stray == 1 ? " byte " : " bytes ") + where +
                           (stray == 1 ? " is not)" : " are not)") + sample;
    }
    // These go on to WhyNotUtf8 below. A reason added to this list needs a case there as well, or
    // it gets the wording of the default, which compares unreadable bytes.
    case Why::ChineseHeaders:
    case Why::LatinHeaders:
    case Why::ChinesePairs:
    case Why::LatinLetters:
    case Why::FewerUnknown: break;
  }
  return read + (chinese ? "：" : ": ") + WhyNotUtf8(guess, language) + sample;
}

// Keeps the order of `sources`; an empty list gives an empty string.
std::string DescribeSources(std::span<const QuantitySource> sources, Language language) {
  std::string line;
  for (const QuantitySource& source : sources) {
    if (!line.empty()) line += language == Language::Chinese ? "；" : "; ";
    line += DescribeSource(source, language);
  }
  return line;
}

// Reports only columns where something other than plain numbers was read, so the result is empty
// for a table of plain numbers and the caller can tell that there is nothing to say.
std::string DescribeNotations(std::span<const ColumnNotations> columns, Language language) {
  const bool chinese = language == Language::Chinese;
  struct Named {
    Notation notation;
    std::string_view english;
    std::string_view chinese;
  };
  // The order here is the order in the message. A notation without an entry would be left out of
  // the text.
  constexpr Named kNames[] = {
      {Notation::Attitude, "dip direction∠dip", "倾向∠倾角"},
      {Notation::Number, "numbers", "数"},
      {Notation::DegreesMinutesSeconds, "degrees and minutes", "度分秒"},
      {Notation::QuadrantBearing, "quadrant bearings", "象限方位"},
      {Notation::DipQuadrant, "dips with their quadrant", "带倾向象限的倾角"},
  };
  std::string line;
  for (const ColumnNotations& column : columns) {
    // Compares the whole set, so a column that mixes numbers with bearings is still reported, as
    // "strike read as numbers, quadrant bearings".
    if (column.notations == Notations() || column.notations == Notations(Notation::Number)) {
      continue;
    }
    std::string read;
    for (const Named& named : kNames) {
      if (!column.notations.Has(named.notation)) continue;
      if (!read.empty()) read += chinese ? "、" : ", ";
      read += chinese ? named.chinese : named.english;
    }
    // Asks whether anything has been written, not whether this is the first column, as columns
    // before it may have been skipped.
    if (!line.empty()) line += chinese ? "；" : "; ";
    line += chinese ? column.header + "按" + read + "读取" : column.header + " read as " + read;
  }
  return line;
}

// Both numbers are printed as given: `line` is already counted from 1, and neither is worked out
// from the other.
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
