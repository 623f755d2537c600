#pragma once

#include <ostream>
#include <string>
#include <variant>

#include "section/section_line.h"
#include "table/csv/record.h"
#include "table/files/output_files.h"
#include "table/ground/ground_along_line.h"
#include "table/ground/ground_tables.h"
#include "table/options/table_options.h"
#include "table/rows/columns.h"

namespace quillomar {

// What the ground and the map add to a table's run along its section line:
// each station's elevation on the DEM, and the profile and crossings files.
class GroundRun {
 public:
  // Reads the files the options name, if any; the reason, naming the file
  // or option, when one cannot be used. Notes go to `errors`.
  static std::variant<GroundRun, std::string> Read(const GroundOptions& options,
                                                   const SectionLine& line, std::ostream& errors);

  bool hasDem() const { return along_.dem != nullptr; }
  // The ground and the map along the line, for the drawing.
  const GroundAlongLine& along() const { return along_; }

  // The DEM's elevation at the station of `record`, in the table's mark;
  // empty where its coordinates are not numbers or the DEM has none.
  std::string StationElevation(const Record& record, const Columns& columns, bool commaMark) const;

  // Writes the profile and crossings files the options name among `files`,
  // which puts them in place; false, with the reason on `errors`, when one
  // cannot be opened.
  bool WriteFiles(const TableDialect& dialect, OutputFiles& files, std::ostream& errors) const;

 private:
  GroundOptions options_;
  SectionLine line_;
  GroundAlongLine along_;
};

}  // namespace quillomar
