#pragma once

#include <array>
#include <cstddef>

namespace quillomar {

// The parts of a process's resident memory that the start-up benchmark tells
// apart, by what each mapping holds.
enum class ResidentPart : std::size_t {
  Heap,            // malloc's heap and anonymous mappings: objects, decoded pictures
  WindowBuffer,    // memory shared with the X server: the window's pixels
  Fonts,           // font files, each page of glyphs read from them
  Program,         // the executable itself
  QtLibraries,     // libQt6*
  QtPlugins,       // the platform, style and image-format plugins Qt loaded
  OtherLibraries,  // every other shared library
  Other,           // the stack, locale data, caches and other files
  Count
};

constexpr std::size_t kResidentPartCount = static_cast<std::size_t>(ResidentPart::Count);

// The names the report gives the parts, in the order above.
constexpr std::array<const char*, kResidentPartCount> kResidentPartNames = {
    "heap", "window_buffer", "fonts", "program", "qt", "qt_plugins", "libraries", "other"};

// What part a mapping belongs to, from its path as /proc/PID/smaps gives it
// (empty for an anonymous one); `executable` is the path of the program.
ResidentPart PartOfMapping(const char* path, const char* executable);

// The kibibytes of this process resident in each part now, from
// /proc/self/smaps; all zero where that cannot be read.
std::array<long, kResidentPartCount> ResidentKibByPart();

}  // namespace quillomar
