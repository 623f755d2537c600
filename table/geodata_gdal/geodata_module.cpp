#include "table/geodata_gdal/geodata_module.h"

#include "table/geodata_gdal/read_ground.h"

// The module's entry, by an unmangled name that the program looks up.
extern "C" __attribute__((visibility("default"))) void QuillomarReadGroundAlongLine(
    const quillomar::GroundOptions& options, const quillomar::SectionLine& line,
    std::ostream& errors, std::variant<quillomar::GroundAlongLine, std::string>& read) {
  static_assert(std::is_same_v<decltype(QuillomarReadGroundAlongLine), quillomar::GeodataEntry>);
  read = quillomar::ReadGroundAlongLine(options, line, errors);
}
