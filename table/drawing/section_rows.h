#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "section/section_drawing.h"
#include "section/station_place.h"
#include "table/csv/record.h"
#include "table/drawing/section_plan.h"
#include "table/files/output_files.h"
#include "table/ground/ground_along_line.h"
#include "table/options/table_options.h"
#include "table/rows/columns.h"
#include "table/rows/language.h"
#include "table/rows/messages.h"
#include "table/rows/row_computation.h"

namespace quillomar {

// Reads the section options against the table's columns: nothing without
// --section-line, a problem when they cannot be used together.
std::variant<std::monostate, SectionPlan, TableProblem> PlanSection(const TableOptions& options,
                                                                    const Columns& columns,
                                                                    const Record& header);

// What the section adds to a row of the table.
struct SectionRow {
  std::string distance;  // metres from the left end, with the table's mark; empty when none
  std::string offset;    // metres off the line, positive on the side seen from
  std::string error;     // the row's own error, when its coordinates or strike fail
};

// The rows left out of a drawing that are named on standard error, one line
// each; the rest are counted in one line.
inline constexpr long kLeftOutNamed = 20;

// Places every row of a table on its section line and gathers the drawing:
// every station that falls on it, and for those with a dip, their ticks.
class SectionRows {
 public:
  // With `ground`'s DEM, a station without an elevation of its own is drawn
  // at the DEM's; its profile and crossings are drawn too.
  SectionRows(SectionPlan plan, const Columns& columns, const Record& header, bool commaMark,
              Language language, const GroundAlongLine& ground);

  // The row's place; `dip` is its outcome. A row left out of a drawing is
  // named on `errors`, up to kLeftOutNamed of them.
  SectionRow Place(const Record& record, const RowOutcome& dip, bool directionIsStrike,
                   std::ostream& errors);

  // Writes the drawing's files, if any, among `files`, which puts them in
  // place; false, with the reason on `errors`, when the drawing is refused
  // (its scale, its length, its exaggeration or its sheet out of bounds) or
  // a file cannot be opened.
  bool WriteDrawing(double exaggeration, OutputFiles& files, std::ostream& errors);

  // Why the line seems to be in other coordinates than the table: no
  // station placed lies within the section's length of it. None otherwise.
  std::optional<std::string> FarFromLine() const;

  const SectionPlan& plan() const { return plan_; }

 private:
  struct Column {
    std::optional<std::size_t> index;
    std::string header;
  };
  // Reads the column's field into `value`; the row's error when it is no
  // finite number.
  std::optional<RowError> Read(const Record& record, const Column& column, Quantity quantity,
                               double& value) const;
  std::string Metres(double value) const;
  // The row's attitude as field books write it, "120∠35": the dip direction
  // as read (or the strike's, 90 degrees on), the dip as read.
  std::string Attitude(const Record& record, const RowResult& result, bool directionIsStrike) const;
  // Why `drawing` is not to be drawn, if it is not.
  std::optional<std::string> Refusal(const SectionDrawing& drawing) const;
  // Counts a row left out of the drawing; true while it is to be named.
  bool LeaveOut();

  SectionPlan plan_;
  SectionFrame frame_;
  Column easting_, northing_, elevation_, station_;
  Column direction_, dip_;  // the dip direction or strike, the dip
  bool commaMark_;
  Language language_;
  const GroundAlongLine& ground_;
  std::vector<DrawnStation> drawn_;
  // The station placed nearest the line: its line, its place, its offset.
  struct Nearest {
    long line = 0;
    MapPoint place;
    double offset = 0.0;
  };
  std::optional<Nearest> nearest_;
  long leftOut_ = 0;  // rows left out of the drawing
};

}  // namespace quillomar
