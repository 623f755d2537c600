/*
 * Places a table's rows on a section line and draws the section from them. PlanSection first
 * checks the options against the header and gives the plan that SectionRows is made from. Place
 * then takes each record with its dip already worked out, returns the texts for its offset and
 * distance, and gathers the stations to draw, the one nearest the line and the count of those left
 * out. Once the rows are read, FarFromLine judges the nearest station, and WriteDrawing checks,
 * lays out and writes the drawing. WriteDrawing moves the gathered stations away, so it has to
 * come after the last Place and be called once.
 */
#include "table/drawing/section_rows.h"

#include <cmath>
#include <tuple>

#include "section/drawing_scale.h"
#include "section/number_text.h"
#include "section/paper_layout.h"
#include "section/section_dxf.h"
#include "section/section_svg.h"
#include "table/csv/trimmed.h"
#include "table/drawing/gbk_code_page.h"
#include "table/drawing/section_messages.h"
#include "table/drawing/zone_number.h"
#include "table/files/output_files.h"
#include "table/rows/field_reading.h"
#include "table/rows/header_names.h"

namespace quillomar {

// Gives monostate when no section line is asked for, the plan when all agrees, or else the first
// problem met; the order of the checks decides which one the user sees.
std::variant<std::monostate, SectionPlan, TableProblem> PlanSection(const TableOptions& options,
                                                                    const Columns& columns,
                                                                    const Record& header) {
  const SectionOptions& given = options.section;
  if (!given.line) return std::monostate{};
  using Problem = TableProblem::Kind;
  const auto problem = [](Problem kind, std::string names = {}) {
    return TableProblem{kind, std::move(names), {}};
  };
  // The values are matched to SectionPlan's fields by position. `svg`, `dxf` and `shownSvg` have
  // one type, so swapping two of them would compile and write the wrong form to a file.
  const SectionPlan plan{*given.line,
                         SectionAzimuth(*given.line),
                         SectionLength(*given.line),
                         given.projection,
                         given.band,
                         given.scale,
                         given.name,
                         given.svg,
                         given.dxf,
                         given.shownSvg};
  // The line already fixes the azimuth of every row, so a second source, be it option or column,
  // is refused rather than ranked.
  if (options.sectionAzimuth) return problem(Problem::SectionAndAzimuth, "--section-azimuth");
  if (const auto column = columns[Quantity::SectionAzimuth]) {
    return problem(Problem::SectionAndAzimuth, "\"" + HeaderName(header, *column) + "\"");
  }
  if (!columns[Quantity::Easting] || !columns[Quantity::Northing]) {
    return problem(Problem::NoCoordinates);
  }
  // A drawing has one exaggeration for all its stations, while a column may give each row its own.
  // Without a drawing the column is allowed.
  if (const auto column = columns[Quantity::VertScale]; column && plan.drawing()) {
    return problem(Problem::ExaggerationColumnDrawn, HeaderName(header, *column));
  }
  return plan;
}

// `frame_` is made from `plan_`, not from the parameter, which has been moved from by then.
// Members are initialised in the order of their declaration, so `plan_` has to be declared before
// `frame_`.
SectionRows::SectionRows(SectionPlan plan, const Columns& columns, const Record& header,
                         bool commaMark, Language language, const GroundAlongLine& ground)
    : plan_(std::move(plan)),
      frame_(plan_.line),
      commaMark_(commaMark),
      language_(language),
      ground_(ground) {
  // A column the table lacks keeps an empty index, which is what the other methods test; headers
  // are kept for the error messages.
  for (const auto& [column, quantity] :
       {std::pair{&easting_, Quantity::Easting}, std::pair{&northing_, Quantity::Northing},
        std::pair{&elevation_, Quantity::Elevation}, std::pair{&station_, Quantity::Station},
        std::pair{&dip_, Quantity::TrueDip}}) {
    column->index = columns[quantity];
    if (column->index) column->header = HeaderName(header, *column->index);
  }
  // The strike column serves only when there is no dip direction. Place is told by
  // `directionIsStrike` which of the two a result holds.
  direction_.index = columns[Quantity::DipDirection];
  if (!direction_.index) direction_.index = columns[Quantity::Strike];
}

// Reads one number into `value`, or tells why it cannot. `column.index` is dereferenced unchecked,
// so callers ask only for columns that exist.
std::optional<RowError> SectionRows::Read(const Record& record, const Column& column,
                                          Quantity quantity, double& value) const {
  switch (ReadField(record.field(*column.index), commaMark_, value)) {
    case FieldReading::Numeral: break;
    case FieldReading::Blank: return RowError{quantity, RowError::Kind::Blank};
    case FieldReading::NotANumber: return RowError{quantity, RowError::Kind::NotANumber};
  }
  // An infinity or NaN is stopped here, as it would spoil the offsets and the comparison for the
  // nearest station.
  if (!std::isfinite(value)) return RowError{quantity, RowError::Kind::OutOfRange};
  return std::nullopt;
}

// Centimetres, as a survey gives a station's place.
std::string SectionRows::Metres(double value) const {
  return FixedText(value, 2, commaMark_ ? ',' : '.');
}

// Each return hands back what is known so far, so a row may carry an offset and an error together.
// A call also adds to `drawn_`, `nearest_` and `leftOut_`, so it has to be made once for each
// record.
SectionRow SectionRows::Place(const Record& record, const RowOutcome& dip, bool directionIsStrike,
                              std::ostream& errors) {
  SectionRow row;
  double coordinates[3] = {};
  // The elevation stands last in the arrays, so a table without that column just stops at two;
  // index 2 below relies on this order.
  const std::size_t count = elevation_.index ? 3 : 2;
  const Quantity quantities[3] = {Quantity::Easting, Quantity::Northing, Quantity::Elevation};
  const Column* columns[3] = {&easting_, &northing_, &elevation_};
  bool ownElevation = elevation_.index.has_value();
  for (std::size_t i = 0; i < count; ++i) {
    if (const auto error = Read(record, *columns[i], quantities[i], coordinates[i])) {
      // A blank elevation is the DEM's, where there is one.
      if (i == 2 && ground_.dem && error->kind == RowError::Kind::Blank) {
        // The slot in `coordinates` holds no elevation now; the flag keeps it from being used as
        // one.
        ownElevation = false;
        continue;
      }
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
    // A dip direction of 120 gives a strike of 30. The result is not brought back into 0 to 360:
    // 30 gives -60, the same line as 300.
    strike = result->direction;
    if (!directionIsStrike) strike -= 90;
  }
  const StationPlace place = frame_.Place(station, plan_.projection, strike);
  // Done before the checks of band and ends, so that rows which are not drawn count for
  // FarFromLine too. Of equal offsets the first row stays.
  if (!nearest_ || std::fabs(place.offset) < std::fabs(nearest_->offset)) {
    nearest_ = Nearest{record.line, station, place.offset};
  }
  row.offset = Metres(place.offset);
  if (place.distance) row.distance = Metres(*place.distance);
  if (!place.distance) row.error = StrikeAlongSectionError(language_);
  // Without a drawing the row is finished here. Past this point the distance is known to be set,
  // which its uses below rely on.
  if (!place.distance || !plan_.drawing()) return row;

  switch (JudgePlacement(place, plan_.length, plan_.band)) {
    case Placement::Drawn: break;
    case Placement::NoDistance: return row;
    case Placement::OutsideBand:
      // LeaveOut counts the row even when nothing is written, so it is called once on each path
      // that leaves one out. The band is dereferenced on the strength of OutsideBand being judged
      // only where one is given.
      if (LeaveOut()) {
        errors << LinePrefix(record.line, language_)
               << OutsideBandNote(row.offset, Metres(*plan_.band), language_) << '\n';
      }
      return row;
    case Placement::BeyondEnds:
      if (LeaveOut()) {
        errors << LinePrefix(record.line, language_) << BeyondEndsNote(row.distance, language_)
               << '\n';
      }
      return row;
  }
  std::string name = station_.index ? std::string(Trimmed(record.field(*station_.index))) : "";
  // A blank station field, or no such column, falls back on the row's line number.
  if (name.empty()) name = std::to_string(record.line);
  std::optional<double> elevation;
  // With neither an elevation column nor a DEM the elevation stays empty and the station is still
  // drawn. Only a DEM that has no value at the place leaves it out.
  if (ownElevation) {
    elevation = coordinates[2];
  } else if (ground_.dem) {
    elevation = ground_.dem->ElevationAt(station);
    if (!elevation) {
      if (LeaveOut())
        errors << LinePrefix(record.line, language_) << NoElevationNote(language_) << '\n';
      return row;
    }
  }
  std::optional<DrawnDip> drawnDip;
  // A row whose dip failed is still drawn as a station, without a dip.
  if (result) {
    drawnDip = DrawnDip{result->apparentDipValue, result->apparentDip, result->symbol,
                        Attitude(record, *result, directionIsStrike)};
  }
  drawn_.push_back({record.line, std::move(name), *place.distance, elevation, std::move(drawnDip)});
  return row;
}

// The label puts the dip direction before the dip. A strike is turned by 90 degrees and wrapped:
// 300 becomes 390, then 30, so with a dip of 45 it reads "30∠45". A dip direction, like the dip,
// is copied as the table writes it. Without both columns the label is empty.
std::string SectionRows::Attitude(const Record& record, const RowResult& result,
                                  bool directionIsStrike) const {
  if (!direction_.index || !dip_.index) return {};
  const std::string direction =
      directionIsStrike
          ? ShortestText(std::fmod(result.direction + 90.0, 360.0), commaMark_ ? ',' : '.')
          : std::string(Trimmed(record.field(*direction_.index)));
  return direction + "\u2220" + std::string(Trimmed(record.field(*dip_.index)));
}

// Far means that even the nearest station is off the line by more than the section's length: with
// 800 m, an offset of -1200 is far and one of 800 is not. No station placed gives no message.
std::optional<std::string> SectionRows::FarFromLine() const {
  if (!nearest_ || !(std::fabs(nearest_->offset) > plan_.length)) return std::nullopt;
  std::optional<ZoneNumberMismatch> mismatch;
  // The nearest station speaks for the table and the left end for the line. Both axes are looked
  // at, and a mismatch of the northing replaces one of the easting.
  for (const auto& [column, axis, inTable, onLine] :
       {std::tuple{&easting_, "easting", nearest_->place.east, plan_.line.left.east},
        std::tuple{&northing_, "northing", nearest_->place.north, plan_.line.left.north}}) {
    if (const auto zone = ZoneNumberOnlyIn(inTable, onLine)) {
      mismatch = ZoneNumberMismatch{column->header, axis, *zone, true};
    } else if (const auto lineZone = ZoneNumberOnlyIn(onLine, inTable)) {
      // The same question with the sides swapped, hence `inTable` false.
      mismatch = ZoneNumberMismatch{column->header, axis, *lineZone, false};
    }
  }
  return FarFromLineError(plan_.length, nearest_->line, Metres(nearest_->offset), mismatch,
                          language_);
}

// Counts first, then compares: with a limit of 3, the third call still gives true and the fourth
// false, leaving 1 for the closing note.
bool SectionRows::LeaveOut() { return ++leftOut_ <= kLeftOutNamed; }

// Gives the first reason not to draw, or nothing. The ground has to be in `drawing` already, since
// the extent can take its lowest or highest elevation from it.
std::optional<std::string> SectionRows::Refusal(const SectionDrawing& drawing) const {
  if (plan_.scale && *plan_.scale < kLargestScale) {
    return ScaleTooLargeError(*plan_.scale, language_);
  }
  if (plan_.length < kShortestDrawnSection) return SectionTooShortError(plan_.length, language_);
  // Written as a negation so that NaN, which fails every comparison, is refused as well; the
  // sheet's width and height are tested the same way.
  if (!(drawing.exaggeration >= kLeastExaggeration)) {
    return FlatDrawingError(drawing.exaggeration, language_);
  }
  // Checked before the layout, whose marks and texts grow with the sheet.
  const SheetExtent extent = ExtentOf(drawing);
  // The DXF's y is the elevation times the exaggeration.
  for (const auto& [elevation, station] : {std::pair{extent.lowestElevation, extent.lowest},
                                           std::pair{extent.highestElevation, extent.highest}}) {
    // Comes before the height check, so that an infinite product is reported as an overflow with
    // its elevation and not as a sheet that is too high.
    if (!std::isfinite(elevation * drawing.exaggeration)) {
      return OverflowingElevationError(elevation, station, drawing.exaggeration, language_);
    }
  }
  if (!(extent.width <= kLargestSheet)) {
    return SheetTooWideError(extent.width, plan_.length, drawing.scale, plan_.scale.has_value(),
                             language_);
  }
  if (!(extent.height <= kLargestSheet)) {
    return SheetTooHighError(extent, drawing.exaggeration, language_);
  }
  return std::nullopt;
}

// Gives false when the drawing is refused or a file cannot be opened. The count of unnamed rows is
// told first, so it appears even with a refusal.
bool SectionRows::WriteDrawing(double exaggeration, OutputFiles& files, std::ostream& errors) {
  if (leftOut_ > kLeftOutNamed) {
    errors << "quillomar-table: " << MoreLeftOutNote(leftOut_ - kLeftOutNamed, language_) << '\n';
  }
  SectionDrawing drawing{plan_.line,
                         plan_.scale.value_or(AutomaticScale(plan_.length)),
                         exaggeration,
                         plan_.projection,
                         plan_.band,
                         plan_.name,
                         language_ == Language::Chinese,
                         commaMark_ ? ',' : '.',
                         std::move(drawn_),
                         {},
                         {}};
  // Filled before Refusal, which measures the sheet with the ground included.
  for (const GroundSample& sample : ground_.profile) {
    drawing.ground.push_back({sample.distance, sample.elevation});
  }
  for (const Crossing& crossing : ground_.crossings) {
    drawing.crossings.push_back(
        {crossing.kind == Crossing::Kind::Unit, crossing.name, crossing.from, crossing.to});
  }
  if (const auto refusal = Refusal(drawing)) {
    errors << "quillomar-table: " << *refusal << '\n';
    return false;
  }
  const PaperLayout layout = LayOut(drawing);
  // Swapping with an empty vector releases the memory before the files are written, where clear()
  // would keep the capacity.
  std::vector<DrawnStation>().swap(drawing.stations);  // the layout holds what is drawn
  // The SVG is made and written before the DXF, which is written as it is
  // made; `files` puts them in place with the run's other files.
  for (const auto* file : {&plan_.svg, &plan_.shownSvg, &plan_.dxf}) {
    if (!*file) continue;
    OutputFile* output = files.Open((*file)->path, (*file)->name, errors);
    if (!output) return false;
    // `file` points at the plan's own members, so comparing addresses tells which of the three is
    // being written.
    if (file != &plan_.dxf) {
      WriteSectionSvg(layout, drawing.chinese, output->stream(),
                      file == &plan_.svg ? SvgForm::Whole : SvgForm::Shown);
    } else {
      // Only a Chinese drawing passes a code page; any other passes null.
      WriteSectionDxf(layout, drawing.chinese ? &GbkCodePage() : nullptr, output->stream());
    }
  }
  return true;
}

}  // namespace quillomar
