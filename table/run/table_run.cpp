#include "table/run/table_run.h"

#include <array>
#include <charconv>
#include <span>
#include <variant>
#include <vector>

#include "table/csv/csv_reader.h"
#include "table/csv/csv_writer.h"
#include "table/csv/table_input.h"
#include "table/csv/trimmed.h"
#include "table/drawing/section_messages.h"
#include "table/drawing/section_rows.h"
#include "table/rows/columns.h"
#include "table/rows/header_names.h"
#include "table/rows/messages.h"
#include "table/rows/row_computation.h"
#include "table/run/ground_run.h"

namespace quillomar {
namespace {

using Problem = TableProblem::Kind;

std::size_t Slot(Quantity quantity) { return static_cast<std::size_t>(quantity); }
// The place of the input that `quantity` gives, for one that gives one.
std::size_t InputPlace(Quantity quantity) { return Place(*NamesOf(quantity).input); }

// Where each quantity of a row comes from: a column, or one value for every
// row, which the dialect holds.
struct RowSource {
  std::array<std::optional<std::size_t>, kQuantities> column;
  std::array<std::string, kQuantities> header;  // the column's header as written
  // The column of each input of the computation, at its place.
  std::array<std::optional<std::size_t>, kInputs.size()> inputColumn;
  RowDialect dialect;
  std::size_t width = 0;             // the header's fields
  std::vector<QuantitySource> told;  // what the line at the start of the run says
};

// An option's number as the line at the start of a run tells it: its
// shortest form that reads back as the same number.
std::string Written(double value) {
  char text[32];
  return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

// Combines the header's columns with the options; a problem when the table
// cannot be used.
std::variant<RowSource, TableProblem> PlanRows(const Columns& columns, const Record& header,
                                               const CsvReader& reader,
                                               const TableOptions& options) {
  RowSource source;
  for (std::size_t q = 0; q < kQuantities; ++q) {
    source.column[q] = columns.index[q];
    if (columns.index[q]) source.header[q] = HeaderName(header, *columns.index[q]);
  }
  source.width = header.size();
  // A tab-separated table reads a decimal comma as well; it is written with
  // one where its first rows show it (see RunTable).
  source.dialect.commaToo = reader.separator() == ';' || reader.separator() == '\t';
  source.dialect.commaMark = reader.separator() == ';';
  source.dialect.attitude = columns[Quantity::Attitude].has_value();
  // Beside a dip direction, a strike is checked against it.
  source.dialect.strikeChecked =
      columns[Quantity::DipDirection].has_value() && columns[Quantity::Strike].has_value();
  source.dialect.directionIsStrike =
      columns[Quantity::Strike].has_value() && !source.dialect.strikeChecked;

  const auto problem = [&](Problem kind, std::string names = {}, std::string_view option = {}) {
    return TableProblem{kind, std::move(names), option};
  };
  if (source.dialect.attitude) {
    for (const Quantity other : {Quantity::DipDirection, Quantity::Strike, Quantity::TrueDip}) {
      if (columns[other]) {
        return problem(Problem::AttitudeAndColumn,
                       source.header[Slot(Quantity::Attitude)] + ", " + source.header[Slot(other)]);
      }
    }
  } else if (!columns[Quantity::TrueDip]) {
    return problem(Problem::NoDip);
  } else if (!columns[Quantity::DipDirection] && !columns[Quantity::Strike]) {
    return problem(Problem::NoDirection);
  }
  for (const auto& [quantity, option] :
       {std::pair{Quantity::SectionAzimuth, &options.sectionAzimuth},
        std::pair{Quantity::VertScale, &options.exaggeration}}) {
    if (columns[quantity] && *option) {
      return problem(Problem::ColumnAndOption, source.header[Slot(quantity)],
                     NamesOf(quantity).option);
    }
  }
  if (!columns[Quantity::SectionAzimuth] && !options.sectionAzimuth && !options.section.line) {
    return problem(Problem::NoSectionAzimuth);
  }

  for (const Input& input : kInputs) {
    source.inputColumn[Place(input.quantity)] =
        columns[QuantityOfInput(input.quantity, source.dialect.directionIsStrike)];
  }
  if (source.dialect.attitude)
    source.inputColumn[InputPlace(Quantity::DipDirection)] = columns[Quantity::Attitude];
  using From = QuantitySource::From;
  for (const QuantityNames& names : RecognisedQuantities()) {
    const std::size_t q = Slot(names.quantity);
    if (columns.index[q]) {
      source.told.push_back({names.quantity, From::Column, *columns.index[q], source.header[q]});
    }
  }
  auto& given = source.dialect.given;
  if (options.exaggeration) {
    given[InputPlace(Quantity::VertScale)] = options.exaggeration;
    source.told.push_back({Quantity::VertScale, From::Option, 0, Written(*options.exaggeration)});
  } else if (!columns[Quantity::VertScale]) {
    given[InputPlace(Quantity::VertScale)] = 1;  // no exaggeration
    source.told.push_back({Quantity::VertScale, From::Default, 0, "1"});
  }
  if (options.sectionAzimuth) {
    given[InputPlace(Quantity::SectionAzimuth)] = options.sectionAzimuth;
    source.told.push_back(
        {Quantity::SectionAzimuth, From::Option, 0, Written(*options.sectionAzimuth)});
  }
  return source;
}

std::string_view Text(const RowSource& source, const Record& record, Quantity quantity) {
  const auto& column = source.column[Slot(quantity)];
  return column ? record.field(*column) : std::string_view();
}

RowField FieldOf(const RowSource& source, const Record& record, Quantity quantity) {
  return {source.header[Slot(quantity)], Trimmed(Text(source, record, quantity))};
}

std::string DescribeRowError(const RowError& error, const RowSource& source, const Record& record,
                             Language language) {
  return Describe(error, FieldOf(source, record, error.quantity),
                  error.beside ? FieldOf(source, record, *error.beside) : RowField{}, language);
}

// The row's texts of the computation's inputs, at their places.
RowTexts TextsOf(const RowSource& source, const Record& record) {
  RowTexts texts;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const auto& column = source.inputColumn[i];
    texts[i] = column ? record.field(*column) : std::string_view();
  }
  return texts;
}

RowOutcome Compute(const RowSource& source, const Record& record, FactorMemo& memo) {
  return ComputeRow(TextsOf(source, record), source.dialect, memo,
                    Text(source, record, Quantity::Strike));
}

// The outcomes of up to kRowsTogether rows, computed together (ComputeRows).
void ComputeTogether(const RowSource& source, std::span<const Record> rows, FactorMemo& memo,
                     std::span<RowOutcome> outcomes) {
  std::array<RowTexts, kRowsTogether> texts;
  std::array<std::string_view, kRowsTogether> strikes;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    texts[i] = TextsOf(source, rows[i]);
    strikes[i] = Text(source, rows[i], Quantity::Strike);
  }
  ComputeRows(std::span(texts).first(rows.size()), std::span(strikes).first(rows.size()),
              source.dialect, memo, outcomes.first(rows.size()));
}

// The rows a run looks at before its first line, to say which notations its
// angle columns are in.
constexpr std::size_t kRowsLookedAt = 100;

// A record that keeps its text when the reader reads on.
void KeepText(Record& record) {
  if (record.raw.data() != record.rawStorage.data()) record.rawStorage = record.raw;
  record.raw = record.rawStorage;
}

// What the first rows tell: the notations each angle column was read in,
// and, in a tab-separated table, whether its numbers are written with a
// decimal comma (some field with a comma and none with a point).
struct FirstRows {
  std::vector<ColumnNotations> notations;
  bool decimalComma = false;
};

FirstRows LookAt(const std::vector<Record>& rows, const RowSource& source, FactorMemo& memo) {
  constexpr Quantity kAngles[] = {Quantity::Attitude, Quantity::DipDirection, Quantity::Strike,
                                  Quantity::TrueDip};
  std::array<Notations, kQuantities> seen{};
  bool comma = false;
  bool point = false;
  for (const Record& record : rows) {
    if (record.undecodable || record.quoteUnclosed || record.tooLong) continue;
    for (const auto& column : source.inputColumn) {
      if (!column) continue;
      const std::string_view text = record.field(*column);
      comma = comma || text.find(',') != std::string_view::npos;
      point = point || text.find('.') != std::string_view::npos;
    }
    const RowOutcome outcome = Compute(source, record, memo);
    if (const auto* result = std::get_if<RowResult>(&outcome)) {
      for (const Quantity q : kAngles) seen[Slot(q)].Add(result->notations[Slot(q)]);
    }
  }
  FirstRows first;
  for (const Quantity q : kAngles) {
    if (source.column[Slot(q)]) first.notations.push_back({source.header[Slot(q)], seen[Slot(q)]});
  }
  first.decimalComma = comma && !point;
  return first;
}

// Writes a row with its place on the section line; true when the row has an
// error: its coordinates', its strike's, or else its dip's.
bool WriteSectionRow(CsvWriter& writer, std::ostream& errors, SectionRows& section,
                     const GroundRun& ground, const Columns& columns, const RowSource& source,
                     const Record& record, const RowOutcome& outcome, Language language) {
  const SectionRow place = section.Place(record, outcome, source.dialect.directionIsStrike, errors);
  std::string_view message = place.error;
  std::string dipError;
  const auto* result = std::get_if<RowResult>(&outcome);
  if (const auto* error = std::get_if<RowError>(&outcome); error && message.empty()) {
    dipError = DescribeRowError(*error, source, record, language);
    message = dipError;
  }
  const char symbol[] = {result ? result->symbol : '-'};
  const std::string_view dip = result ? std::string_view(result->apparentDip) : std::string_view();
  const std::string_view shown = result ? std::string_view(symbol, 1) : std::string_view();
  if (ground.hasDem()) {
    const std::string elevation =
        ground.StationElevation(record, columns, source.dialect.commaMark);
    writer.WriteRecord(record, source.width,
                       {elevation, place.distance, place.offset, dip, shown, message});
  } else {
    writer.WriteRecord(record, source.width, {place.distance, place.offset, dip, shown, message});
  }
  if (message.empty()) return false;
  errors << LinePrefix(record.line, language) << message << '\n';
  return true;
}

// Writes a row with its error instead of a result, and the error to `errors`;
// `withSection`, with the section's two columns empty too, and `withDem`
// the station's elevation.
ExitStatus Fail(CsvWriter& writer, std::ostream& errors, const Record& record, std::size_t width,
                const std::string& message, Language language, bool withSection, bool withDem) {
  if (withDem) {
    writer.WriteRecord(record, width, {{}, {}, {}, {}, {}, message});
  } else if (withSection) {
    writer.WriteRecord(record, width, {{}, {}, {}, {}, message});
  } else {
    writer.WriteRecord(record, width, {{}, {}, message});
  }
  errors << LinePrefix(record.line, language) << message << '\n';
  return kSomeRowsFailed;
}

ExitStatus Refuse(std::ostream& errors, const TableProblem& problem, Language language,
                  std::string_view tableName = {}) {
  errors << "quillomar-table: " << tableName << (tableName.empty() ? "" : ": ")
         << Describe(problem, language) << '\n';
  return kTableUnusable;
}

}  // namespace

ExitStatus RunTable(std::istream& in, std::ostream& out, std::ostream& errors,
                    const TableOptions& options, std::string_view tableName, OutputFiles* files) {
  TableInput input(in, options.encoding);
  if (input.format() != TableFormat::Text) {
    const Problem kind = input.format() == TableFormat::Workbook         ? Problem::Workbook
                         : input.format() == TableFormat::ZipArchive     ? Problem::ZipArchive
                         : input.format() == TableFormat::LegacyWorkbook ? Problem::LegacyWorkbook
                                                                         : Problem::Utf16;
    return Refuse(errors, {kind, {}, {}}, Language::English, tableName);
  }
  CsvReader reader(input);
  Record record;
  const auto sayEncoding = [&](Language language) {
    errors << "quillomar-table: " << DescribeEncoding(input.guess(), language) << '\n';
  };
  if (!reader.ReadHeader(record, NamesADip) || record.tooLong) {
    if (input.failed()) return kTableUnusable;
    sayEncoding(Language::English);
    return Refuse(errors,
                  {record.tooLong ? Problem::RecordTooLong : Problem::Empty,
                   std::to_string(record.tooLong ? record.line : 1),
                   {}},
                  Language::English, tableName);
  }
  const auto found = FindColumns(record, options.section.line.has_value());
  // The headers' language, which the line on the encoding takes before the
  // headers are checked.
  const auto* twice = std::get_if<HeaderTwice>(&found);
  sayEncoding(twice ? twice->language : std::get<Columns>(found).language);
  if (twice) {
    return Refuse(errors, {Problem::HeaderTwice, twice->first + ", " + twice->second, {}},
                  twice->language, tableName);
  }
  const Columns& columns = std::get<Columns>(found);
  const Language language = columns.language;
  if (options.refused) return Refuse(errors, *options.refused, language, tableName);
  const auto sectionPlan = PlanSection(options, columns, record);
  if (const auto* problem = std::get_if<TableProblem>(&sectionPlan)) {
    return Refuse(errors, *problem, language, tableName);
  }
  auto plan = PlanRows(columns, record, reader, options);
  if (const auto* problem = std::get_if<TableProblem>(&plan)) {
    return Refuse(errors, *problem, language, tableName);
  }
  RowSource& source = std::get<RowSource>(plan);
  const bool chinese = language == Language::Chinese;
  const auto* sectionLine = std::get_if<SectionPlan>(&sectionPlan);
  GroundRun ground;
  if (sectionLine) {
    source.dialect.given[InputPlace(Quantity::SectionAzimuth)] = sectionLine->azimuth;
    auto read = GroundRun::Read(options.ground, sectionLine->line, errors);
    if (const auto* reason = std::get_if<std::string>(&read)) {
      errors << "quillomar-table: " << *reason << '\n';
      return kTableUnusable;
    }
    ground = std::move(std::get<GroundRun>(read));
  }

  Record header = record;
  KeepText(header);
  std::vector<Record> firstRows(kRowsLookedAt);
  std::size_t looked = 0;
  while (looked < firstRows.size() && reader.Read(firstRows[looked])) KeepText(firstRows[looked++]);
  firstRows.resize(looked);
  // The run's factors of one input, which its rows repeat.
  FactorMemo memo;
  const FirstRows first = LookAt(firstRows, source, memo);
  if (reader.separator() == '\t') source.dialect.commaMark = first.decimalComma;

  std::string told = DescribeSources(source.told, language);
  const std::string notations = DescribeNotations(first.notations, language);
  const std::string_view clauses = chinese ? "；" : "; ";
  if (!notations.empty()) told += std::string(clauses) + notations;
  if (!reader.linesAbove().empty()) {
    told += std::string(clauses) +
            DescribeHeaderLine(header.line, reader.linesAbove().size(), language);
  }
  errors << "quillomar-table: " << told << '\n';
  std::optional<SectionRows> section;
  if (sectionLine) {
    section.emplace(*sectionLine, columns, header, source.dialect.commaMark, language,
                    ground.along());
    errors << "quillomar-table: " << DescribeSectionLine(*sectionLine, language) << '\n';
  }

  CsvWriter writer(out, reader.separator(), reader.lineEnding());
  if (input.encoding() != Encoding::Utf8) writer.WriteByteOrderMark();
  for (const std::string& line : reader.linesAbove()) writer.WriteLine(line);
  const std::string_view dipHeader = chinese ? "视倾角" : "apparent_dip";
  const std::string_view symbolHeader = chinese ? "绘图示意" : "symbol";
  const std::string_view errorHeader = chinese ? "错误" : "error";
  const std::string_view distanceHeader = chinese ? "剖面距离" : "distance";
  const std::string_view offsetHeader = chinese ? "偏离剖面" : "offset";
  if (ground.hasDem()) {
    writer.WriteRecord(header, source.width,
                       {chinese ? "DEM高程" : "dem_elevation", distanceHeader, offsetHeader,
                        dipHeader, symbolHeader, errorHeader});
  } else if (section) {
    writer.WriteRecord(header, source.width,
                       {distanceHeader, offsetHeader, dipHeader, symbolHeader, errorHeader});
  } else {
    writer.WriteRecord(header, source.width, {dipHeader, symbolHeader, errorHeader});
  }

  ExitStatus status = kAllRowsComputed;
  std::string message;
  const auto fail = [&](const Record& row) {
    status = Fail(writer, errors, row, source.width, message, language, section.has_value(),
                  ground.hasDem());
  };
  // Writes a row, of the `outcome` computed for it where it has one; false
  // when it is too long for the table to go on.
  const auto writeRow = [&](const Record& row, const RowOutcome& outcome) {
    if (row.tooLong) return false;
    if (row.size() > source.width && !reader.IsBlankLine(row)) {
      // The fields beyond the header's are cut from the row, so that the
      // appended columns stay in place, and kept in its error.
      const std::string_view beyond = row.raw.substr(row.fields[source.width - 1].rawEnd + 1);
      message = DescribeTooManyFields(row.size(), source.width, beyond, language);
      fail(row);
      return true;
    }
    if (row.undecodable || row.quoteUnclosed) {
      message = Describe(row.undecodable    ? RecordProblem::Undecodable
                         : row.quoteCutByLf ? RecordProblem::QuoteCutByLf
                                            : RecordProblem::QuoteUnclosed,
                         input.encoding(), language);
      fail(row);
      return true;
    }
    if (reader.IsBlankLine(row)) {
      writer.WriteLine(row);
      return true;
    }
    if (section) {
      if (WriteSectionRow(writer, errors, *section, ground, columns, source, row, outcome,
                          language)) {
        status = kSomeRowsFailed;
      }
      return true;
    }
    if (const auto* result = std::get_if<RowResult>(&outcome)) {
      const char symbol[] = {result->symbol};
      writer.WriteRecord(row, source.width, {result->apparentDip, std::string_view(symbol, 1), {}});
      return true;
    }
    message = DescribeRowError(std::get<RowError>(outcome), source, row, language);
    fail(row);
    return true;
  };
  const auto refuseTooLong = [&](const Record& row) {
    writer.Flush();
    return Refuse(errors, {Problem::RecordTooLong, std::to_string(row.line), {}}, language,
                  tableName);
  };
  // Rows are computed kRowsTogether at a time, then written in turn: the
  // row too long for the table to go on, if one is.
  std::array<RowOutcome, kRowsTogether> outcomes;
  const auto writeRows = [&](std::span<const Record> rows) -> const Record* {
    for (std::size_t at = 0; at < rows.size(); at += kRowsTogether) {
      const auto some = rows.subspan(at, std::min(kRowsTogether, rows.size() - at));
      ComputeTogether(source, some, memo, outcomes);
      for (std::size_t i = 0; i < some.size(); ++i) {
        if (!writer.good()) return nullptr;
        if (!writeRow(some[i], outcomes[i])) return &some[i];
      }
    }
    return nullptr;
  };
  if (const Record* tooLong = writeRows(firstRows)) return refuseTooLong(*tooLong);
  std::vector<Record> rows(kRowsTogether);
  while (writer.good()) {
    const std::size_t count = reader.ReadSome(rows);
    if (count == 0) break;
    if (const Record* tooLong = writeRows(std::span(rows).first(count))) {
      return refuseTooLong(*tooLong);
    }
  }
  if (input.failed() || !writer.Flush()) return kTableUnusable;
  if (const auto far = section ? section->FarFromLine() : std::nullopt) {
    errors << "quillomar-table: " << *far << '\n';
    status = kSomeRowsFailed;
  }
  OutputFiles ownFiles;
  OutputFiles& outputs = files ? *files : ownFiles;
  // A drawing has one exaggeration, given or 1: a column of them is refused.
  if (section && section->plan().drawing() &&
      !section->WriteDrawing(*source.dialect.given[InputPlace(Quantity::VertScale)], outputs,
                             errors)) {
    return kTableUnusable;
  }
  if (!ground.WriteFiles({reader.separator(), reader.lineEnding(), source.dialect.commaMark},
                         outputs, errors)) {
    return kTableUnusable;
  }
  if (std::string error; !files && !ownFiles.Commit(error)) {
    errors << "quillomar-table: " << error << '\n';
    return kTableUnusable;
  }
  return status;
}

}  // namespace quillomar
