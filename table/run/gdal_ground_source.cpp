// The command line's source of the ground's files: GDAL's module, loaded
// once from beside the program when a ground or map option is given.
#include <dlfcn.h>

#include <filesystem>

#include "table/geodata_gdal/geodata_module.h"
#include "table/run/ground_source.h"

namespace quillomar {

std::variant<std::unique_ptr<GroundSource>, std::string> OpenGroundSource(
    const std::optional<std::string>& crs) {
  std::error_code failure;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failure);
  const std::string path = (program.parent_path() / kGeodataModuleFile).string();
  void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  void* entry = module ? dlsym(module, kGeodataEntryName) : nullptr;
  if (!entry) {
    const char* reason = dlerror();
    return std::string("the ground and map options need GDAL, through ") + kGeodataModuleFile +
           ": " + (reason ? reason : "it has no entry");
  }
  std::variant<std::unique_ptr<GroundSource>, std::string> opened;
  (*reinterpret_cast<GeodataEntry*>(entry))(crs, opened);
  return opened;
}

}  // namespace quillomar
