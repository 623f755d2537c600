#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "table/csv/encoding.h"

namespace quillomar {

// A file of the drawing: its name as given, for messages, and its path.
struct DrawingFile {
  std::string name;
  std::filesystem::path path;
};

// The section line's options as the command line gives them.
struct SectionOptions {
  std::optional<std::string> line;        // "X1,Y1,X2,Y2": left and right end (metres)
  std::optional<std::string> projection;  // "perpendicular" (the default) or "strike"
  std::optional<std::string> band;        // metres either side of the line
  std::optional<std::string> scale;       // N of 1:N; chosen from the length without it
  std::optional<DrawingFile> svg;         // the drawing's files
  std::optional<DrawingFile> dxf;
};

// The values the command line gives for every row instead of a column, and
// how the table is read.
struct TableOptions {
  std::optional<std::string> sectionAzimuth;  // degrees, 0 to 360
  std::optional<std::string> exaggeration;    // ratio, 0 or more; 1 when neither given
  SectionOptions section = {};
  std::optional<Encoding> encoding = {};  // the table's, instead of the guess
};

}  // namespace quillomar
