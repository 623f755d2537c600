#include "table/cli/help.h"

#include <string_view>

#include "table/rows/header_names.h"

namespace quillomar {
namespace {

constexpr std::string_view kUsage =
    R"help(Usage: quillomar-table [--section-azimuth DEG] [--exaggeration X]
                       [-o OUTPUT] [FILE]
       quillomar-table --section-line X1,Y1,X2,Y2 [--projection perpendicular|strike]
                       [--band METRES] [--exaggeration X] [--svg FILE] [--dxf FILE]
                       [--scale N] [-o OUTPUT] [FILE]

Reads a table (FILE, or standard input when FILE is absent or -) and writes it
to standard output, or to OUTPUT, with three columns appended: the apparent
dip as drawn on the section (two decimals, as the Quillomar window shows it),
the profile symbol (\ falls towards the section's right-hand end, / towards
its left-hand end, - level) and the row's error.

Tables: comma, semicolon or tab separated; UTF-8 (with or without a
byte-order mark) or GB18030. In a semicolon-separated table a comma is a
decimal mark too. Columns are found by their header; case, blanks,
underscores and hyphens do not count, nor does a unit in parentheses or
brackets after the name ("Dip (deg)" is dip):
)help";

constexpr std::string_view kOptions =
    R"(A strike, by the right-hand rule, stands instead of a dip direction. The
first line on standard error says which column is read as what, and which
values come from an option or the default.

Options:
  --section-azimuth DEG  azimuth of the section's right-hand end (0 to 360)
                         for every row, instead of a column
  --exaggeration X       vertical exaggeration (0 or more) for every row,
                         instead of a column; 1 when neither is given
  --section-line X1,Y1,X2,Y2
                         the section's left and right end (easting, northing in
                         metres); sets every row's section azimuth and appends,
                         before the apparent dip, each station's distance from
                         the left end and its offset from the line (positive on
                         the side the section is seen from, right of the walk
                         from the left end to the right end), read from the
                         easting and northing columns
  --projection perpendicular|strike
                         carry a station onto the line at right angles (the
                         default) or along its bed's strike
  --band METRES          draw only stations at most this far off the line
  --svg FILE, --dxf FILE draw the section as seen, each station's tick at the
                         apparent dip as drawn; the DXF in metres of the ground
                         (x along the section, y elevation times exaggeration)
  --scale N              draw at 1:N; without it the first of 1:1000, 2000,
                         5000, 10000, 25000, 50000, 100000 (then multiples of
                         100000) at which the section is at most 400 mm long
  -o OUTPUT              write to OUTPUT, whole or not at all
  -h, --help             show this help

Exit status: 0 every row computed, 1 some rows have an error, 2 the table
cannot be used or not be written.

Example:
  quillomar-table --section-azimuth 0 stations.csv
  with stations.csv       gives
    station,dipdir,dip      station,dipdir,dip,apparent_dip,symbol,error
    S1,60,45                S1,60,45,26.57,\,
)";

// The width of the quantities' names before their headers in the help, and
// of its lines, in characters.
constexpr std::size_t kNameWidth = 23;
constexpr std::size_t kLineWidth = 79;

// The width of UTF-8 text in a terminal: two columns for a CJK character
// (whose UTF-8 forms begin with E3 to E9), one for any other.
std::size_t Columns(std::string_view text) {
  std::size_t columns = 0;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte & 0xC0) != 0x80) columns += byte >= 0xE3 && byte <= 0xE9 ? 2 : 1;
  }
  return columns;
}

// The headers of one quantity, after its name, wrapped under one another.
std::string HeaderLines(const QuantityNames& names) {
  std::string lines = "  " + std::string(names.english);
  lines.resize(std::max(kNameWidth, lines.size() + 1), ' ');
  std::size_t width = kNameWidth;
  std::string_view rest = names.headers;
  while (!rest.empty()) {
    const std::size_t end = std::min(rest.find(", "), rest.size());
    const std::string_view name = rest.substr(0, std::min(end + 1, rest.size()));
    if (width > kNameWidth && width + Columns(name) > kLineWidth) {
      lines += "\n" + std::string(kNameWidth, ' ');
      width = kNameWidth;
    } else if (width > kNameWidth) {
      lines += ' ';
      ++width;
    }
    lines += name;
    width += Columns(name);
    rest.remove_prefix(std::min(end + 2, rest.size()));
  }
  return lines + "\n";
}

}  // namespace

std::string HelpText() {
  std::string help(kUsage);
  for (const QuantityNames& names : RecognisedQuantities()) help += HeaderLines(names);
  help += '\n';
  help += kOptions;
  return help;
}

std::string ManualHeaderList() {
  std::string list;
  for (const QuantityNames& names : RecognisedQuantities()) {
    list += ".TP\n" + std::string(names.english) + "\n" + std::string(names.headers) + "\n";
  }
  return list;
}

}  // namespace quillomar
