/*
 * Reads the ground and the map along the section line once, then answers from what it keeps. Read
 * checks the options, opens the source and stores the result in the run; StationElevation and
 * WriteFiles only look at that stored result. In a build without QUILLOMAR_TABLE_GROUND, Read
 * returns a run that holds the options and the line alone.
 */
#include "table/run/ground_run.h"

#include "table/rows/field_reading.h"

#ifdef QUILLOMAR_TABLE_GROUND
#include "table/run/read_ground.h"
#endif

namespace quillomar {

std::variant<GroundRun, std::string> GroundRun::Read(const GroundOptions& options,
                                                     const SectionLine& line,
                                                     std::ostream& errors) {
  GroundRun run;
  run.options_ = options;
  run.line_ = line;
  // A build without a source of the ground's files has none of its options.
#ifdef QUILLOMAR_TABLE_GROUND
  if (options.given()) {
    // Checked before the source is opened, so that an option without its partner is refused
    // without loading anything.
    if (auto text = UnpartneredOption(options)) return *text;
    auto source = OpenGroundSource(options.crs);
    if (auto* reason = std::get_if<std::string>(&source)) return std::move(*reason);
    // The source is destroyed at the end of this block while the elevation model lives on in the
    // run, so a model must not depend on the source that opened it.
    auto read = ReadGroundAlongLine(options, line, *std::get<std::unique_ptr<GroundSource>>(source),
                                    errors);
    if (auto* reason = std::get_if<std::string>(&read)) return std::move(*reason);
    run.along_ = std::move(std::get<GroundAlongLine>(read));
  }
#else
  (void)errors;
#endif
  return run;
}

// Call this only when hasDem() is true: the model is used without a test. A missing coordinate
// column gives empty text, as a field that is not a number does.
std::string GroundRun::StationElevation(const Record& record, const Columns& columns,
                                        bool commaMark) const {
  double place[2];
  for (const auto& [quantity, value] :
       {std::pair{Quantity::Easting, &place[0]}, std::pair{Quantity::Northing, &place[1]}}) {
    const auto column = columns[quantity];
    if (!column || ReadField(record.field(*column), commaMark, *value) != FieldReading::Numeral) {
      return {};
    }
  }
  TableDialect dialect;
  dialect.commaMark = commaMark;
  return MetresText(along_.dem->ElevationAt({place[0], place[1]}), dialect);
}

bool GroundRun::WriteFiles(const TableDialect& dialect, OutputFiles& files,
                           std::ostream& errors) const {
  // The loop goes over the addresses of the two options, so that comparing the address below tells
  // which table to write. Crossings can be written without a DEM; the model's pointer is then
  // null.
  for (const auto* file : {&options_.profile, &options_.crossings}) {
    if (!*file) continue;
    OutputFile* output = files.Open((*file)->path, (*file)->name, errors);
    if (!output) return false;
    output->stream() << (file == &options_.profile
                             ? ProfileTable(along_.profile, dialect)
                             : CrossingsTable(line_, along_.crossings, along_.dem.get(), dialect));
  }
  return true;
}

}  // namespace quillomar
