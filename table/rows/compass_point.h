#pragma once

#include <optional>
#include <string_view>

namespace quillomar {

// The direction (degrees clockwise from north) of a compass point written in
// letters, in either case: N 0, NE 45, E 90, SE 135, S 180, SW 225, W 270,
// NW 315; nothing for any other text ("", "NNE", "N E", "EN").
std::optional<double> CompassPointDirection(std::string_view letters);

}  // namespace quillomar
