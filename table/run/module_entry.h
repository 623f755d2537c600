#pragma once

#include <string>
#include <variant>

namespace quillomar {

// The address of the function `entry` of the module `file`, a shared
// library in the folder `fromProgram` (relative to the program's own),
// loaded on the first call and kept; the system's reason when it cannot be
// loaded or has no such function.
std::variant<void*, std::string> ModuleEntry(const char* fromProgram, const char* file,
                                             const char* entry);

}  // namespace quillomar
