#include "table/drawing/section_rows.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "section/drawing_scale.h"
#include "section/paper_layout.h"
#include "section/section_dxf.h"
#include "section/section_svg.h"
#include "table/csv/trimmed.h"
#include "table/drawing/section_messages.h"
#include "table/files/output_file.h"
#include "table/rows/field_reading.h"
#include "table/rows/header_names.h"

namespace quillomar {

std::variant<std::monostate, SectionPlan, TableProblem> PlanSection(const TableOptions& options,
                                                                    const Columns& columns,
                                                                    const Record& header) {
  const SectionOptions& given = options.section;
  if (!given.line) return std::monostate{};
  using Problem = TableProblem::Kind;
  const auto problem = [](Problem kind, std::string names = {}) {
    return TableProblem{kind, std::move(names), {}};
  };
  const SectionPlan plan{*given.line,
                         SectionAzimuth(*given.line),
                         SectionLength(*given.line),
                         given.projection,
                         given.band,
                         given.scale,
                         given.svg,
                         given.dxf};
  if (options.sectionAzimuth) return problem(Problem::SectionAndAzimuth, "--section-azimuth");
  if (const auto column = columns[Quantity::SectionAzimuth]) {
    return problem(Problem::SectionAndAzimuth, "\"" + HeaderName(header, *column) + "\"");
  }
  if (!columns[Quantity::Easting] || !columns[Quantity::Northing]) {
    return problem(Problem::NoCoordinates);
  }
  if (const auto column = columns[Quantity::Exaggeration]; column && plan.drawing()) {
    return problem(Problem::ExaggerationColumnDrawn, HeaderName(header, *column));
  }
  return plan;
}

SectionRows::SectionRows(SectionPlan plan, const Columns& columns, const Record& header,
                         bool commaMark, Language language)
    : plan_(std::move(plan)), frame_(plan_.line), commaMark_(commaMark), language_(language) {
  for (const auto& [column, quantity] :
       {std::pair{&easting_, Quantity::Easting}, std::pair{&northing_, Quantity::Northing},
        std::pair{&elevation_, Quantity::Elevation}, std::pair{&station_, Quantity::Station}}) {
    column->index = columns[quantity];
    if (column->index) column->header = HeaderName(header, *column->index);
  }
}

std::optional<RowError> SectionRows::Read(const Record& record, const Column& column,
                                          Quantity quantity, double& value) const {
  switch (ReadField(record.field(*column.index), commaMark_, value)) {
    case FieldReading::Numeral: break;
    case FieldReading::Blank: return RowError{quantity, RowError::Kind::Blank};
    case FieldReading::NotANumber: return RowError{quantity, RowError::Kind::NotANumber};
  }
  if (!std::isfinite(value)) return RowError{quantity, RowError::Kind::OutOfRange};
  return std::nullopt;
}

// Centimetres, as a survey gives a station's place: what to_chars writes
// with two decimals, but "0.00" for "-0.00".
std::string SectionRows::Metres(double value) const {
  // Room for the largest double written out whole: 309 digits, a sign, the
  // mark and two decimals.
  char text[320];
  char* end = text;
  // The product is rounded once, by at most |hundredths| * 2^-53, so it
  // rounds to the same whole number as the exact product unless it lies
  // that near a half. There (ties too), from 2^50 up and for infinity the
  // general conversion decides; elsewhere the whole number of hundredths is
  // written out, several times faster and with the same digits.
  const double hundredths = value * 100.0;
  const double whole = std::round(hundredths);
  const double fromHalf = std::abs(std::abs(hundredths - whole) - 0.5);
  if (std::abs(hundredths) < 0x1p50 && fromHalf > std::abs(hundredths) * 0x1p-50) {
    auto cents = static_cast<std::int64_t>(whole);
    if (cents < 0) *end++ = '-';
    cents = cents < 0 ? -cents : cents;
    end = std::to_chars(end, text + sizeof text, cents / 100).ptr;
    *end++ = commaMark_ ? ',' : '.';
    *end++ = static_cast<char>('0' + cents / 10 % 10);
    *end++ = static_cast<char>('0' + cents % 10);
    return std::string(text, end);
  }
  end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 2).ptr;
  std::string written(text, end);
  if (written == "-0.00") written = "0.00";
  if (commaMark_) written[written.find('.')] = ',';
  return written;
}

SectionRow SectionRows::Place(const Record& record, const RowOutcome& dip, bool directionIsStrike,
                              std::ostream& errors) {
  SectionRow row;
  double coordinates[3] = {};
  const std::size_t count = elevation_.index ? 3 : 2;
  const Quantity quantities[3] = {Quantity::Easting, Quantity::Northing, Quantity::Elevation};
  const Column* columns[3] = {&easting_, &northing_, &elevation_};
  for (std::size_t i = 0; i < count; ++i) {
    if (const auto error = Read(record, *columns[i], quantities[i], coordinates[i])) {
      row.error = Describe(*error, {columns[i]->header, Trimmed(record.field(*columns[i]->index))},
                           {}, language_);
      return row;
    }
  }
  const MapPoint station{coordinates[0], coordinates[1]};
  const auto* result = std::get_if<RowResult>(&dip);
  double strike = 0;
  if (plan_.projection == Projection::Strike) {
    // Without a dip the strike is unknown: the row's error says why.
    if (!result) return row;
    strike = result->direction;
    if (!directionIsStrike) strike -= 90;
  }
  const StationPlace place = frame_.Place(station, plan_.projection, strike);
  row.offset = Metres(place.offset);
  if (place.distance) row.distance = Metres(*place.distance);
  if (!place.distance) row.error = StrikeAlongSectionError(language_);
  if (!result || !plan_.drawing()) return row;

  switch (JudgePlacement(place, plan_.length, plan_.band)) {
    case Placement::Drawn: break;
    case Placement::NoDistance: return row;
    case Placement::OutsideBand:
      errors << LinePrefix(record.line, language_)
             << OutsideBandNote(row.offset, Metres(*plan_.band), language_) << '\n';
      return row;
    case Placement::BeyondEnds:
      errors << LinePrefix(record.line, language_) << BeyondEndsNote(row.distance, language_)
             << '\n';
      return row;
  }
  std::string name = station_.index ? std::string(Trimmed(record.field(*station_.index))) : "";
  if (name.empty()) name = std::to_string(record.line);
  std::optional<double> elevation;
  if (elevation_.index) elevation = coordinates[2];
  drawn_.push_back({record.line, std::move(name), *place.distance, elevation,
                    result->apparentDipValue, result->apparentDip, result->symbol});
  return row;
}

bool SectionRows::WriteDrawing(double exaggeration, std::ostream& errors) {
  SectionDrawing drawing{plan_.line,
                         plan_.scale.value_or(AutomaticScale(plan_.length)),
                         exaggeration,
                         language_ == Language::Chinese,
                         commaMark_ ? "," : ".",
                         std::move(drawn_)};
  const PaperLayout layout = LayOut(drawing);
  for (const auto& [file, text] :
       {std::pair{&plan_.svg, plan_.svg ? SectionSvg(layout, drawing.chinese) : std::string()},
        std::pair{&plan_.dxf, plan_.dxf ? SectionDxf(layout) : std::string()}}) {
    if (!*file) continue;
    OutputFile output;
    std::string error;
    if (output.Open((*file)->path, error)) {
      output.stream() << text;
      if (output.Commit(error)) continue;
    }
    errors << "quillomar-table: cannot write " << (*file)->name << ": " << error << '\n';
    return false;
  }
  return true;
}

}  // namespace quillomar
