#include <iostream>

#include "table/platform.h"

namespace quillomar {

std::vector<std::string> Utf8Arguments(int argc, char** argv) {
  return std::vector<std::string>(argv, argv + argc);
}

std::filesystem::path PathOf(const std::string& utf8) { return std::filesystem::path(utf8); }

void UseBinaryStandardStreams() {}

std::ostream& ErrorStream() { return std::cerr; }

}  // namespace quillomar
