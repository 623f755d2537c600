#pragma once

#include <cstddef>

namespace quillomar {

// What a column of a table holds. Each has its entry in the table of
// recognised names (header_names.cpp); a new quantity is a new value here and
// a new entry there.
enum class Quantity { Exaggeration, SectionAzimuth, DipDirection, Strike, Dip };
inline constexpr std::size_t kQuantities = 5;

}  // namespace quillomar
