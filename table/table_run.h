#pragma once

#include <filesystem>
#include <istream>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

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

// The values the command line gives for every row instead of a column.
struct TableOptions {
  std::optional<std::string> sectionAzimuth;  // degrees, 0 to 360
  std::optional<std::string> exaggeration;    // ratio, 0 or more; 1 when neither given
  SectionOptions section = {};
};

// What the run tells its caller.
enum ExitStatus { kAllRowsComputed = 0, kSomeRowsFailed = 1, kTableUnusable = 2 };

// Reads a table from `in` and writes it to `out`, every field as read, with
// three columns appended: the apparent dip, the profile symbol and the row's
// error, which also goes to `errors` with its line number. When the table
// cannot be used at all, one message goes to `errors` and nothing to `out`.
// A message that refuses the table names it by `tableName`, if given.
// When `in` or `out` fails, the run stops with kTableUnusable and says
// nothing: the caller knows the file and the reason.
ExitStatus RunTable(std::istream& in, std::ostream& out, std::ostream& errors,
                    const TableOptions& options, std::string_view tableName = {});

}  // namespace quillomar
