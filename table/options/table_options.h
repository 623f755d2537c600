#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "section/section_line.h"
#include "section/station_place.h"
#include "table/csv/encoding.h"
#include "table/rows/messages.h"

namespace quillomar {

// A file named on the command line: its name as given, for messages, and
// its path.
struct NamedFile {
  std::string name;
  std::filesystem::path path;
};

// The section line's options, read.
struct SectionOptions {
  std::optional<SectionLine> line;  // left and right end (metres), two distinct points
  Projection projection = Projection::Perpendicular;
  std::optional<double> band;       // metres either side of the line, 0 or more
  std::optional<long> scale;        // N of 1:N; chosen from the length without it
  std::optional<std::string> name;  // the section's, for its ends and its title
  std::optional<NamedFile> svg;     // the drawing's files
  std::optional<NamedFile> dxf;
  // The drawing as the page's panel shows it (SvgForm::Shown); the panel's
  // own, which no option of the command line gives.
  std::optional<NamedFile> shownSvg;
};

// The ground and the geological map along the section line, read; the
// files are read through GDAL, in a build that has it.
struct GroundOptions {
  // The table's coordinate system as GDAL reads it ("EPSG:32650", WKT, a
  // PROJ string); without it each file's own is taken for the table's.
  std::optional<std::string> crs;
  std::optional<NamedFile> dem;
  std::optional<double> step;  // metres between samples, more than 0
  std::optional<NamedFile> profile;
  std::optional<NamedFile> mapLines;
  std::optional<std::string> labelField;  // the feature id without it
  std::optional<NamedFile> mapUnits;
  std::optional<std::string> unitField;
  std::optional<NamedFile> crossings;
  bool given() const {
    return crs || dem || step || profile || mapLines || labelField || mapUnits || unitField ||
           crossings;
  }
};

// What the command line gives a table's run, read into values.
struct TableOptions {
  std::optional<double> sectionAzimuth;  // degrees, 0 to 360, for every row instead of a column
  std::optional<double> exaggeration;    // ratio, 0 or more; 1 when neither given
  SectionOptions section = {};
  std::optional<Encoding> encoding = {};  // the table's, instead of the guess
  GroundOptions ground = {};
  // The first option that cannot be used as given: the run refuses the
  // table with it once the header has told the language of its messages.
  std::optional<TableProblem> refused;
};

// The whole command line, read.
struct CommandLine {
  TableOptions options;
  std::optional<NamedFile> input;   // standard input without it
  std::optional<NamedFile> output;  // standard output without it
  bool help = false;
};

}  // namespace quillomar
