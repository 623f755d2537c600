#pragma once

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace quillomar {

// A work folder of `bench`'s own for this process, in which the browsers it
// starts keep everything: their home and configuration and cache folders.
inline std::filesystem::path BrowserWorkFolder(const std::string& bench) {
  const std::filesystem::path work =
      std::filesystem::temp_directory_path() / (bench + "." + std::to_string(getpid()));
  std::filesystem::create_directories(work / "home");
  setenv("HOME", (work / "home").c_str(), 1);
  setenv("XDG_CONFIG_HOME", (work / "home").c_str(), 1);
  setenv("XDG_CACHE_HOME", (work / "home").c_str(), 1);
  return work;
}

inline double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace quillomar
