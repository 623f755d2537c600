#pragma once

#include <optional>

namespace quillomar {

// The zone number that `carrying` has written before its coordinate and
// `bare` has not, as when a table's eastings read 38500000 (zone 38,
// easting 500000) and a section line's 500000; none when the two are written
// alike. Both are the same axis's coordinates in metres.
std::optional<int> ZoneNumberOnlyIn(double carrying, double bare);

}  // namespace quillomar
