#include "table/geodata_gdal/geodata_module.h"

#include "table/geodata_gdal/gdal_source.h"

// The module's entry, by an unmangled name that the program looks up: the
// one name the module exports.
#ifdef _WIN32
#define QUILLOMAR_EXPORTED __declspec(dllexport)
#else
#define QUILLOMAR_EXPORTED __attribute__((visibility("default")))
#endif
extern "C" QUILLOMAR_EXPORTED void QuillomarOpenGdalSource(
    const std::optional<std::string>& crs,
    std::variant<std::unique_ptr<quillomar::GroundSource>, std::string>& opened) {
  static_assert(std::is_same_v<decltype(QuillomarOpenGdalSource), quillomar::GeodataEntry>);
  opened = quillomar::OpenGdalSource(crs);
}
