#pragma once

#include <filesystem>

namespace quillomar {

// Writes a table of `rows` rows like the field book's, scattered over a
// square of 2.5 km by 1 km about the section line from (500000, 3000500) to
// (502500, 3000500), as a survey's export may be: about 33 bytes a row, one
// dip in 500 not read.
void WriteLargeTable(const std::filesystem::path& file, int rows);

}  // namespace quillomar
