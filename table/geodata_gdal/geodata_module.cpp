#include "table/geodata_gdal/geodata_module.h"

#include "table/geodata_gdal/read_ground.h"

// The module's entry, by an unmangled name that the program looks up: the
// one name the module exports.
#ifdef _WIN32
#define QUILLOMAR_EXPORTED __declspec(dllexport)
#else
#define QUILLOMAR_EXPORTED __attribute__((visibility("default")))
#endif
extern "C" QUILLOMAR_EXPORTED void QuillomarReadGroundAlongLine(
    const quillomar::GroundOptions& options, const quillomar::SectionLine& line,
    std::ostream& errors, std::variant<quillomar::GroundAlongLine, std::string>& read) {
  static_assert(std::is_same_v<decltype(QuillomarReadGroundAlongLine), quillomar::GeodataEntry>);
  read = quillomar::ReadGroundAlongLine(options, line, errors);
}
