/*
 * Finds a function of a shared library on Linux, in a folder reckoned from the target of
 * /proc/self/exe. The library is never closed, so the address stays good.
 */
#include <dlfcn.h>

#include <filesystem>

#include "table/run/module_entry.h"

namespace quillomar {

std::variant<void*, std::string> ModuleEntry(const char* fromProgram, const char* file,
                                             const char* entry) {
  std::error_code failure;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failure);
  const std::string path = (program.parent_path() / fromProgram / file).lexically_normal().string();
  // RTLD_NOW resolves the library's undefined functions here, so one that is missing fails this
  // call and not a later one.
  void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  void* address = module ? dlsym(module, entry) : nullptr;
  if (!address) {
    // Null when the symbol was found but its own value is null, which dlsym does not count as an
    // error.
    const char* reason = dlerror();
    return std::string(reason ? reason : "it has no entry");
  }
  return address;
}

}  // namespace quillomar
