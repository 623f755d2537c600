#include "table/rows/compass_point.h"

#include <array>

namespace quillomar {
namespace {

// The directions of the cardinal points by their letter from A, negative
// for the other letters: looked up rather than branched on, as a table's
// bearings and quadrants come in no order, and each branch on them would be
// guessed wrong half the time.
constexpr std::array<double, 26> kCardinals = [] {
  std::array<double, 26> directions{};
  directions.fill(-1);
  directions['N' - 'A'] = 0;
  directions['E' - 'A'] = 90;
  directions['S' - 'A'] = 180;
  directions['W' - 'A'] = 270;
  return directions;
}();

// The direction of the cardinal point `letter`, in either case; negative
// for any other character.
double CardinalDirection(char letter) {
  const auto upper = static_cast<unsigned>((letter | 0x20) - 'a');
  return upper < kCardinals.size() ? kCardinals[upper] : -1;
}

}  // namespace

// An intercardinal point is N or S, then E or W, halfway between the two.
std::optional<double> CompassPointDirection(std::string_view letters) {
  if (letters.empty() || letters.size() > 2) return std::nullopt;
  const double first = CardinalDirection(letters[0]);
  if (letters.size() == 1) return first < 0 ? std::nullopt : std::optional(first);
  const double second = CardinalDirection(letters[1]);
  const bool northOrSouth = (first == 0) | (first == 180);
  const bool eastOrWest = (second == 90) | (second == 270);
  if (!(northOrSouth & eastOrWest)) return std::nullopt;
  // NW is 315, halfway from W to north's 360.
  return first == 0 && second == 270 ? 315 : (first + second) / 2;
}

}  // namespace quillomar
