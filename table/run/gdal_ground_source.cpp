// The command line's source of the ground's files: GDAL's module, loaded
// once from its folder when a ground or map option is given.
#include "table/geodata_gdal/geodata_module.h"
#include "table/run/ground_source.h"
#include "table/run/module_entry.h"

namespace quillomar {
namespace {

// Where a program without the module gets it: the Windows zip file and
// installer always bring it beside the program; on Linux, a package of its
// own.
#ifdef _WIN32
constexpr char kGeodataSource[] = "";
#else
constexpr char kGeodataSource[] = ", which the package " QUILLOMAR_GEODATA_PACKAGE " installs";
#endif

}  // namespace

std::variant<std::unique_ptr<GroundSource>, std::string> OpenGroundSource(
    const std::optional<std::string>& crs) {
  auto entry = ModuleEntry(QUILLOMAR_GEODATA_FROM_PROGRAM, kGeodataModuleFile, kGeodataEntryName);
  if (const auto* reason = std::get_if<std::string>(&entry)) {
    return std::string("the ground and map options need GDAL, through ") + kGeodataModuleFile +
           kGeodataSource + ": " + *reason;
  }
  std::variant<std::unique_ptr<GroundSource>, std::string> opened;
  (*reinterpret_cast<GeodataEntry*>(std::get<void*>(entry)))(crs, opened);
  return opened;
}

}  // namespace quillomar
