#include "table/run/table_run.h"

#include <array>
#include <charconv>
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
  source.dialect.commaMark = reader.separator() == ';';
  source.dialect.directionIsStrike = columns[Quantity::Strike].has_value();

  const auto problem = [&](Problem kind, std::string names = {}, std::string_view option = {}) {
    return TableProblem{kind, std::move(names), option};
  };
  if (!columns[Quantity::Dip]) return problem(Problem::NoDip);
  if (columns[Quantity::DipDirection] && columns[Quantity::Strike]) {
    return problem(Problem::DirectionAndStrike, source.header[Slot(Quantity::DipDirection)] + ", " +
                                                    source.header[Slot(Quantity::Strike)]);
  }
  if (!columns[Quantity::DipDirection] && !columns[Quantity::Strike]) {
    return problem(Problem::NoDirection);
  }
  for (const auto& [quantity, option] :
       {std::pair{Quantity::SectionAzimuth, &options.sectionAzimuth},
        std::pair{Quantity::Exaggeration, &options.exaggeration}}) {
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
  using From = QuantitySource::From;
  for (const QuantityNames& names : RecognisedQuantities()) {
    const std::size_t q = Slot(names.quantity);
    if (columns.index[q]) {
      source.told.push_back({names.quantity, From::Column, *columns.index[q], source.header[q]});
    }
  }
  auto& given = source.dialect.given;
  if (options.exaggeration) {
    given[InputPlace(Quantity::Exaggeration)] = options.exaggeration;
    source.told.push_back(
        {Quantity::Exaggeration, From::Option, 0, Written(*options.exaggeration)});
  } else if (!columns[Quantity::Exaggeration]) {
    given[InputPlace(Quantity::Exaggeration)] = 1;  // no exaggeration
    source.told.push_back({Quantity::Exaggeration, From::Default, 0, "1"});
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
    dipError = Describe(*error, source.header[Slot(error->quantity)],
                        Trimmed(Text(source, record, error->quantity)), language);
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
                    const TableOptions& options, std::string_view tableName) {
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
  if (!reader.ReadHeader(record) || record.tooLong) {
    if (input.failed()) return kTableUnusable;
    sayEncoding(Language::English);
    return Refuse(errors, {record.tooLong ? Problem::RecordTooLong : Problem::Empty, "1", {}},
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
  GroundRun ground;
  if (const auto* sectionLine = std::get_if<SectionPlan>(&sectionPlan)) {
    auto read = GroundRun::Read(options.ground, sectionLine->line, errors);
    if (const auto* reason = std::get_if<std::string>(&read)) {
      errors << "quillomar-table: " << *reason << '\n';
      return kTableUnusable;
    }
    ground = std::move(std::get<GroundRun>(read));
  }
  const bool chinese = language == Language::Chinese;
  errors << "quillomar-table: " << DescribeSources(source.told, language) << '\n';
  std::optional<SectionRows> section;
  if (const auto* sectionLine = std::get_if<SectionPlan>(&sectionPlan)) {
    section.emplace(*sectionLine, columns, record, source.dialect.commaMark, language);
    source.dialect.given[InputPlace(Quantity::SectionAzimuth)] = sectionLine->azimuth;
    errors << "quillomar-table: " << DescribeSectionLine(*sectionLine, language) << '\n';
  }

  CsvWriter writer(out, reader.separator(), reader.lineEnding());
  if (input.encoding() != Encoding::Utf8) writer.WriteByteOrderMark();
  const std::string_view dipHeader = chinese ? "视倾角" : "apparent_dip";
  const std::string_view symbolHeader = chinese ? "绘图示意" : "symbol";
  const std::string_view errorHeader = chinese ? "错误" : "error";
  const std::string_view distanceHeader = chinese ? "剖面距离" : "distance";
  const std::string_view offsetHeader = chinese ? "偏离剖面" : "offset";
  if (ground.hasDem()) {
    writer.WriteRecord(record, source.width,
                       {chinese ? "DEM高程" : "dem_elevation", distanceHeader, offsetHeader,
                        dipHeader, symbolHeader, errorHeader});
  } else if (section) {
    writer.WriteRecord(record, source.width,
                       {distanceHeader, offsetHeader, dipHeader, symbolHeader, errorHeader});
  } else {
    writer.WriteRecord(record, source.width, {dipHeader, symbolHeader, errorHeader});
  }

  ExitStatus status = kAllRowsComputed;
  std::string message;
  RowTexts texts;
  while (writer.good() && reader.Read(record)) {
    if (record.tooLong) {
      writer.Flush();
      return Refuse(errors, {Problem::RecordTooLong, std::to_string(record.line), {}}, language,
                    tableName);
    }
    if (record.size() > source.width && !reader.IsBlankLine(record)) {
      // The fields beyond the header's are cut from the row, so that the
      // appended columns stay in place, and kept in its error.
      const std::string_view beyond = record.raw.substr(record.fields[source.width - 1].rawEnd + 1);
      message = DescribeTooManyFields(record.size(), source.width, beyond, language);
      status = Fail(writer, errors, record, source.width, message, language, section.has_value(),
                    ground.hasDem());
      continue;
    }
    if (record.undecodable || record.quoteUnclosed) {
      message =
          Describe(record.undecodable ? RecordProblem::Undecodable : RecordProblem::QuoteUnclosed,
                   input.encoding(), language);
      status = Fail(writer, errors, record, source.width, message, language, section.has_value(),
                    ground.hasDem());
      continue;
    }
    if (reader.IsBlankLine(record)) {
      writer.WriteLine(record);
      continue;
    }
    for (std::size_t i = 0; i < texts.size(); ++i) {
      const auto& column = source.inputColumn[i];
      texts[i] = column ? record.field(*column) : std::string_view();
    }
    const RowOutcome outcome = ComputeRow(texts, source.dialect);
    if (section) {
      if (WriteSectionRow(writer, errors, *section, ground, columns, source, record, outcome,
                          language)) {
        status = kSomeRowsFailed;
      }
      continue;
    }
    if (const auto* result = std::get_if<RowResult>(&outcome)) {
      const char symbol[] = {result->symbol};
      writer.WriteRecord(record, source.width,
                         {result->apparentDip, std::string_view(symbol, 1), {}});
      continue;
    }
    const RowError& error = std::get<RowError>(outcome);
    message = Describe(error, source.header[Slot(error.quantity)],
                       Trimmed(Text(source, record, error.quantity)), language);
    status = Fail(writer, errors, record, source.width, message, language, section.has_value(),
                  ground.hasDem());
  }
  if (input.failed() || !writer.Flush()) return kTableUnusable;
  // A drawing has one exaggeration, given or 1: a column of them is refused.
  if (section && section->plan().drawing() &&
      !section->WriteDrawing(*source.dialect.given[InputPlace(Quantity::Exaggeration)], errors)) {
    return kTableUnusable;
  }
  if (!ground.WriteFiles({reader.separator(), reader.lineEnding(), source.dialect.commaMark},
                         errors)) {
    return kTableUnusable;
  }
  return status;
}

}  // namespace quillomar
