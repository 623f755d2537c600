#include "bench/startup/resident_parts.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace quillomar {
namespace {

bool Contains(const char* text, const char* part) { return std::strstr(text, part) != nullptr; }

}  // namespace

ResidentPart PartOfMapping(const char* path, const char* executable) {
  if (*path == '\0' || std::strcmp(path, "[heap]") == 0) return ResidentPart::Heap;
  // The X server hands its clients shared memory as a memfd, or as a System V
  // segment where memfd is not to be had.
  if (Contains(path, "/memfd:") || Contains(path, "/SYSV")) return ResidentPart::WindowBuffer;
  if (std::strcmp(path, executable) == 0) return ResidentPart::Program;
  if (Contains(path, "/qt6/plugins/")) return ResidentPart::QtPlugins;
  if (Contains(path, "/libQt6")) return ResidentPart::QtLibraries;
  if (Contains(path, ".so")) return ResidentPart::OtherLibraries;
  // Under /usr/share/fonts and the like, but not fontconfig's caches.
  if (Contains(path, "/fonts/")) return ResidentPart::Fonts;
  return ResidentPart::Other;
}

std::array<long, kResidentPartCount> ResidentKibByPart() {
  std::array<long, kResidentPartCount> kib{};
  char executable[4096] = {};
  if (readlink("/proc/self/exe", executable, sizeof executable - 1) < 0) return kib;
  std::FILE* smaps = std::fopen("/proc/self/smaps", "r");
  if (smaps == nullptr) return kib;
  // Each mapping is a line "START-END PERMS OFFSET DEVICE INODE [PATH]"
  // followed by lines "Field: VALUE kB", among them its Rss.
  ResidentPart part = ResidentPart::Other;
  char line[4096 + 256];
  while (std::fgets(line, sizeof line, smaps) != nullptr) {
    line[std::strcspn(line, "\n")] = '\0';
    long value = 0;
    if (std::sscanf(line, "Rss: %ld kB", &value) == 1) {
      kib[static_cast<std::size_t>(part)] += value;
      continue;
    }
    int pathStart = 0;
    unsigned long start = 0, end = 0;
    if (std::sscanf(line, "%lx-%lx %*s %*s %*s %*s %n", &start, &end, &pathStart) == 2 &&
        pathStart > 0) {
      part = PartOfMapping(line + pathStart, executable);
    }
  }
  std::fclose(smaps);
  return kib;
}

}  // namespace quillomar
