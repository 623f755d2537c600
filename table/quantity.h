#pragma once

#include <cstddef>

namespace quillomar {

// What a column of a table holds, in the order the window checks its boxes
// (the strike standing in for the dip direction).
enum class Quantity { Exaggeration, SectionAzimuth, DipDirection, Strike, Dip };
inline constexpr std::size_t kQuantities = 5;

}  // namespace quillomar
