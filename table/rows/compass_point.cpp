#include "table/rows/compass_point.h"

#include <array>

namespace quillomar {
namespace {

struct CompassPoint {
  std::string_view letters;
  double direction;  // degrees clockwise from north
};

constexpr std::array<CompassPoint, 8> kCompassPoints{{{"N", 0},
                                                      {"NE", 45},
                                                      {"E", 90},
                                                      {"SE", 135},
                                                      {"S", 180},
                                                      {"SW", 225},
                                                      {"W", 270},
                                                      {"NW", 315}}};

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool SameLetters(std::string_view text, std::string_view upper) {
  if (text.size() != upper.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (Upper(text[i]) != upper[i]) return false;
  }
  return true;
}

}  // namespace

std::optional<double> CompassPointDirection(std::string_view letters) {
  for (const CompassPoint& point : kCompassPoints) {
    if (SameLetters(letters, point.letters)) return point.direction;
  }
  return std::nullopt;
}

}  // namespace quillomar
