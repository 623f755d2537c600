#include "section/unit_palette.h"

#include <array>
#include <cstdint>
#include <utility>

namespace quillomar {
namespace {

using Hatch = UnitStyle::Hatch;

// Light to dark, alternating warm and cool hues, so that neighbours in the
// list differ in grey as well as in colour; each with AutoCAD's nearest
// colour index.
constexpr std::array kFills = {
    std::pair{"#f6e27a", 51},  std::pair{"#a6d8f0", 131}, std::pair{"#f2a65a", 30},
    std::pair{"#9ccf7a", 92},  std::pair{"#d98cb3", 221}, std::pair{"#c9a36b", 42},
    std::pair{"#6f9fd8", 152}, std::pair{"#b5654a", 22},  std::pair{"#5f8f5a", 94},
    std::pair{"#8a6fa8", 192},
};
constexpr std::array kHatches = {Hatch::None,  Hatch::Rising,  Hatch::Falling,
                                 Hatch::Level, Hatch::Upright, Hatch::Crossed};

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

// The colour and the hatch from different parts of the hash, so that two
// names share both only once in sixty.
UnitStyle UnitStyleOf(std::string_view name) {
  const std::uint32_t hash = HashOf(name);
  const auto& [fill, dxfColour] = kFills[hash % kFills.size()];
  return {fill, dxfColour, kHatches[(hash / kFills.size()) % kHatches.size()]};
}

}  // namespace quillomar
