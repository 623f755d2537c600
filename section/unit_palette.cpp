#include "section/unit_palette.h"

#include <array>
#include <cstdint>

namespace quillomar {
namespace {

using Hatch = UnitStyle::Hatch;

// Light to dark, alternating warm and cool hues, so that neighbours in the
// list differ in grey as well as in colour.
constexpr std::array kPalette = {
    UnitStyle{"#f6e27a", 51, Hatch::None, 0},     UnitStyle{"#a6d8f0", 131, Hatch::Rising, 1},
    UnitStyle{"#f2a65a", 30, Hatch::Falling, 2},  UnitStyle{"#9ccf7a", 92, Hatch::Level, 3},
    UnitStyle{"#d98cb3", 221, Hatch::Upright, 4}, UnitStyle{"#c9a36b", 42, Hatch::Crossed, 5},
    UnitStyle{"#6f9fd8", 152, Hatch::Falling, 6}, UnitStyle{"#b5654a", 22, Hatch::Rising, 7},
    UnitStyle{"#5f8f5a", 94, Hatch::Crossed, 8},  UnitStyle{"#8a6fa8", 192, Hatch::Level, 9},
};

// FNV-1a, 32 bits: the same on every platform and build.
std::uint32_t HashOf(std::string_view text) {
  std::uint32_t hash = 2166136261u;
  for (const char c : text) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return hash;
}

}  // namespace

UnitStyle UnitStyleOf(std::string_view name) { return kPalette[HashOf(name) % kPalette.size()]; }

}  // namespace quillomar
