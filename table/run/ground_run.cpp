#include "table/run/ground_run.h"

#include "table/rows/field_reading.h"

#ifdef QUILLOMAR_TABLE_GROUND
#include "table/geodata_gdal/geodata_module.h"
#include "table/run/module_entry.h"
#endif

namespace quillomar {
#ifdef QUILLOMAR_TABLE_GROUND
namespace {

// Where a program without the module gets it: the Windows zip file and
// installer always bring it beside the program; on Linux, a package of its
// own.
#ifdef _WIN32
constexpr char kGeodataSource[] = "";
#else
constexpr char kGeodataSource[] = ", which the package " QUILLOMAR_GEODATA_PACKAGE " installs";
#endif

// The GDAL module's entry, loaded from its folder beside the program's (in
// the build folder as installed); the reason, and the package to install,
// when it cannot be.
std::variant<GeodataEntry*, std::string> LoadGeodata() {
  auto entry = ModuleEntry(QUILLOMAR_GEODATA_FROM_PROGRAM, kGeodataModuleFile, kGeodataEntryName);
  if (const auto* reason = std::get_if<std::string>(&entry)) {
    return std::string("the ground and map options need GDAL, through ") + kGeodataModuleFile +
           kGeodataSource + ": " + *reason;
  }
  return reinterpret_cast<GeodataEntry*>(std::get<void*>(entry));
}

}  // namespace
#endif

std::variant<GroundRun, std::string> GroundRun::Read(const GroundOptions& options,
                                                     const SectionLine& line,
                                                     std::ostream& errors) {
  GroundRun run;
  run.options_ = options;
  run.line_ = line;
  // A build without GDAL has none of the ground's options.
#ifdef QUILLOMAR_TABLE_GROUND
  if (options.given()) {
    const auto entry = LoadGeodata();
    if (const auto* reason = std::get_if<std::string>(&entry)) return *reason;
    std::variant<GroundAlongLine, std::string> read;
    (*std::get<GeodataEntry*>(entry))(options, line, errors, read);
    if (auto* reason = std::get_if<std::string>(&read)) return std::move(*reason);
    run.along_ = std::move(std::get<GroundAlongLine>(read));
  }
#else
  (void)errors;
#endif
  return run;
}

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
