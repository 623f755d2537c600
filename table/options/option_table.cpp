/*
 * Holds the program's options as one table, each entry joining its names, its help texts and the
 * function that reads its value. A caller finds an entry by name and calls its reader, which
 * either stores the result in the CommandLine and returns nothing, or returns a TableProblem with
 * the option and the text at fault. The number readers go through ReadNumber first and then apply
 * their own range, storing only what passed both. A reader judges its own option alone; how
 * options combine is left to the caller.
 */
#include "table/options/option_table.h"

#include <array>
#include <cmath>

#include "calc/input_range.h"
#include "table/csv/encoding.h"
#include "table/files/platform.h"
#include "table/rows/field_reading.h"
#include "table/rows/header_names.h"

namespace quillomar {
namespace {

using Problem = TableProblem::Kind;

// Copies the text, which is only a view of the caller's argument, into the problem, so the problem
// can outlive the arguments. The option's name comes from a literal in kOptions and lasts for the
// whole run.
std::optional<TableProblem> Refusal(Problem kind, const Option& option, std::string_view text) {
  return TableProblem{kind, std::string(text), option.name};
}

// Reads an option's text as one number, as a field of the table is read
// with "." as its mark; `unfit` when it is none.
std::optional<TableProblem> ReadNumber(const Option& option, std::string_view text, Problem unfit,
                                       double& value) {
  // The caller picks the kind for a text that is no number, since one bad coordinate is told
  // differently from a bad band. A numeral that is too large has a kind of its own: 1e999 gives
  // OptionOutOfRange whichever option it follows, and so does -1e999.
  if (ReadField(text, false, value) != FieldReading::Numeral) return Refusal(unfit, option, text);
  // A numeral beyond a double's range reads as infinity.
  if (std::isinf(value)) return Refusal(Problem::OptionOutOfRange, option, text);
  return std::nullopt;
}

// A quantity for every row, checked as the window's box checks it.
std::optional<TableProblem> ReadQuantity(const Option& option, std::string_view text,
                                         Quantity quantity, std::optional<double>& given) {
  // The number is read into a local and reaches `given` only after both checks, so a refused text
  // leaves the option as if it had not been given.
  double value = 0;
  if (auto problem = ReadNumber(option, text, Problem::BadOption, value)) return problem;
  // The quantity must be one for which NamesOf has an input range, because `input` is dereferenced
  // unchecked. A number outside the range gets the same kind as a text that is no number.
  if (!Accepts(*NamesOf(quantity).input, value)) return Refusal(Problem::BadOption, option, text);
  given = value;
  return std::nullopt;
}

// "X1,Y1,X2,Y2", each wholly a number with "." as its mark, two points apart.
std::optional<TableProblem> ReadSectionLine(const Option& option, std::string_view text,
                                            CommandLine& line) {
  // Left uninitialised, because the loop either fills all four or returns before they are used.
  double values[4];
  std::string_view rest = text;
  for (int i = 0; i < 4; ++i) {
    // The first three numbers end at a comma, the fourth at the end of the text. For "0,0,300,400"
    // the pieces are 0, 0, 300 and then all of "400". A fifth number is not cut off: in
    // "1,2,3,4,5" the last piece is "4,5", which ReadNumber gets whole and which is no number with
    // "." as its mark.
    const std::size_t comma = i < 3 ? rest.find(',') : rest.size();
    // Reached when there are too few numbers: "1,2,3" has no comma left at the third piece. The
    // fourth piece cannot end here, since its `comma` is a size and not npos.
    if (comma == std::string_view::npos) return Refusal(Problem::BadSectionLine, option, text);
    if (auto problem =
            ReadNumber(option, rest.substr(0, comma), Problem::BadSectionLine, values[i])) {
      // A coordinate that is no number is told with the whole line; one
      // beyond a double's range alone.
      if (problem->kind == Problem::BadSectionLine) problem->names = std::string(text);
      return problem;
    }
    // Drops the piece and its comma. After the fourth piece `comma` equals the size, so comma + 1
    // would be one past the end, and remove_prefix is undefined beyond the size; the minimum just
    // empties `rest`.
    rest.remove_prefix(std::min(comma + 1, rest.size()));
  }
  const SectionLine section{{values[0], values[1]}, {values[2], values[3]}};
  // Two equal ends have length 0 and give the section no direction, so they are refused with a
  // kind of their own. Written as a negated comparison, the test also refuses a length that is
  // NaN, which `<= 0.0` would let through.
  if (!(SectionLength(section) > 0.0)) return Refusal(Problem::SectionLineEnds, option, text);
  line.options.section.line = section;
  return std::nullopt;
}

std::optional<TableProblem> ReadProjection(const Option& option, std::string_view text,
                                           CommandLine& line) {
  // Only "strike" writes anything. "perpendicular" is accepted and leaves the field alone, which
  // relies on that being the projection the options start with; if the starting value changes,
  // this branch has to set it. The match is exact, so "Strike" is refused.
  if (text == "strike") {
    line.options.section.projection = Projection::Strike;
  } else if (text != "perpendicular") {
    return Refusal(Problem::BadSectionOption, option, text);
  }
  return std::nullopt;
}

std::optional<TableProblem> ReadBand(const Option& option, std::string_view text,
                                     CommandLine& line) {
  double band = 0;
  if (auto problem = ReadNumber(option, text, Problem::BadSectionOption, band)) return problem;
  // Zero is allowed and keeps just the stations on the line itself. A negative band is refused,
  // and so is NaN, because every ordered comparison with NaN is false and the negation turns that
  // into a refusal.
  if (!(band >= 0)) return Refusal(Problem::BadSectionOption, option, text);
  line.options.section.band = band;
  return std::nullopt;
}

std::optional<TableProblem> ReadScale(const Option& option, std::string_view text,
                                      CommandLine& line) {
  double scale = 0;
  if (auto problem = ReadNumber(option, text, Problem::BadSectionOption, scale)) return problem;
  // Up to a scale far smaller than any map's: 1:1 000 000 000.
  if (!(scale >= 1) || scale > 1e9 || scale != std::floor(scale)) {
    return Refusal(Problem::BadSectionOption, option, text);
  }
  // The conversion is exact and cannot overflow, even where long has 32 bits: the value is whole
  // and at most 1000000000, below the 2147483647 such a long holds. Raising the limit above would
  // need a wider type here.
  line.options.section.scale = static_cast<long>(scale);
  return std::nullopt;
}

// Keeps the text as typed beside the path made from it, the same pair ReadCommandLine builds for
// the input table. Nothing is opened or looked up here, so a file that does not exist is not
// noticed at this point.
NamedFile FileOf(std::string_view text) { return {std::string(text), PathOf(std::string(text))}; }

// An option that names a file, or whose text is kept as given (a name, a
// field, a coordinate system for GDAL to read), in `member` of the options'
// `part`.
template <auto part, auto member>
std::optional<TableProblem> KeepFile(const Option&, std::string_view text, CommandLine& line) {
  (line.options.*part).*member = FileOf(text);
  // A file's name is never refused here, whatever it is.
  return std::nullopt;
}

// The two member pointers are template arguments, not function parameters, so each instance is a
// plain function with the same three parameters as the other readers and can stand in the table
// directly. A new option that only keeps its text needs an entry and a field, but no function. The
// text is copied, because `text` is a view of the argument.
template <auto part, auto member>
std::optional<TableProblem> KeepText(const Option&, std::string_view text, CommandLine& line) {
  (line.options.*part).*member = std::string(text);
  return std::nullopt;
}

#ifdef QUILLOMAR_TABLE_GROUND
std::optional<TableProblem> ReadStep(const Option& option, std::string_view text,
                                     CommandLine& line) {
  double step = 0;
  if (auto problem = ReadNumber(option, text, Problem::BadSectionOption, step)) return problem;
  // Stricter than the band: zero is refused too, since sampling every 0 metres would never move
  // along the line.
  if (!(step > 0)) return Refusal(Problem::BadSectionOption, option, text);
  line.options.ground.step = step;
  return std::nullopt;
}
#endif

// Each entry gives the name, an alias or "", the placeholder of the value, the short help, the
// longer text in manual page markup, how the option relates to the section line, and its reader.
// An empty placeholder is more than wording: ReadCommandLine takes it to mean that the option has
// no value. Order counts as well. A section option given without its line is reported by the first
// such entry, and the text of --crs speaks of the options after it up to --crossings, so those
// must stay together.
constexpr std::array kOptions{
    Option{"--section-azimuth", "", "DEG",
           "azimuth of the section's right-hand end (0 to 360)\n"
           "for every row, instead of a column",
           "The azimuth of the section's right-hand end for every row, instead of a\n"
           "column.",
           SectionUse::Without,
           [](const Option& option, std::string_view text, CommandLine& line) {
             // The quantity passed here selects the range and the last argument the field, so the
             // two must be kept in step. With the range the help gives, 360 is stored and 400 is
             // refused.
             return ReadQuantity(option, text, Quantity::SectionAzimuth,
                                 line.options.sectionAzimuth);
           }},
    Option{"--exaggeration", "", "X",
           "vertical exaggeration (0 or more) for every row,\n"
           "instead of a column; 1 when neither is given",
           "The vertical exaggeration for every row, instead of a column; 1 when\n"
           "neither is given.",
           SectionUse::Either,
           [](const Option& option, std::string_view text, CommandLine& line) {
             // When the option is absent the field stays empty, which keeps "not given" apart from
             // an exaggeration of 1 that was asked for.
             return ReadQuantity(option, text, Quantity::VertScale, line.options.exaggeration);
           }},
    Option{"--encoding", "", "utf-8|gb18030|windows-1252",
           "read the table in this encoding instead of the one\n"
           "its bytes suggest",
           "Read the table in this encoding, in any case of its name, instead of the\n"
           "one its bytes suggest.",
           SectionUse::Either,
           [](const Option& option, std::string_view text, CommandLine& line) {
             // Assigned before it is tested, unlike the numbers: an unknown name leaves the field
             // empty, and that emptiness is what the next line turns into the refusal.
             line.options.encoding = EncodingNamed(text);
             return line.options.encoding ? std::optional<TableProblem>()
                                          : Refusal(Problem::BadOption, option, text);
           }},
    Option{"--section-line", "", "X1,Y1,X2,Y2",
           "the section's left and right end (easting, northing in\n"
           "metres); sets every row's section azimuth and appends,\n"
           "before the apparent dip, each station's distance from\n"
           "the left end and its offset from the line (positive on\n"
           "the side the section is seen from, right of the walk\n"
           "from the left end to the right end), read from the\n"
           "easting and northing columns",
           "The section's left and right end, easting then northing in metres of the\n"
           "table's projected system.\n"
           "Every row's section azimuth is then that of the right end seen from the left\n"
           "end (neither the option nor a column may give one), and two columns are\n"
           "appended before the apparent dip: the station's distance along the section\n"
           "from its left end and its offset from the line, in metres, the offset\n"
           "positive on the side the section is seen from (right of the walk from the\n"
           "left end to the right end).\n"
           "The station is read from the easting and northing columns; a blank or wrong\n"
           "coordinate is the row's error.\n"
           "When no station lies within the section's length of the line, one line on\n"
           "standard error asks whether the line and the table use the same\n"
           "coordinates, naming the zone number that one of them writes before its\n"
           "eastings (38500000 for 500000 in zone 38) and the other does not, and the\n"
           "exit status is 1.",
           SectionUse::Line, ReadSectionLine},
    Option{"--projection", "", "perpendicular|strike",
           "carry a station onto the line at right angles (the\n"
           "default) or along its bed's strike",
           "Carry a station onto the line at right angles (the default) or along its\n"
           "bed's strike; a strike within 1\\(de of the section's direction cannot meet\n"
           "the line and is the row's error.",
           SectionUse::With, ReadProjection},
    Option{"--band", "", "METRES", "draw only stations at most this far off the line",
           "Draw only the stations at most this far off the line; a station outside it\n"
           "or beyond an end stays in the table and is named on standard error.",
           SectionUse::With, ReadBand},
    Option{"--name", "", "TEXT",
           "the section's name: its ends are labelled TEXT and\n"
           "TEXT\u2032 and its title is Section TEXT\u2013TEXT\u2032",
           "The section's name, such as A: the drawing labels its left end\n"
           ".I TEXT\n"
           "and its right end\n"
           ".IR TEXT \\(fm,\n"
           "beside their azimuths, and is titled \\(lqSection\n"
           ".IR TEXT \\(en TEXT \\(fm\\(rq\n"
           "(\\(lq\\[u5256]\\[u9762] ...\\(rq under Chinese headers).",
           SectionUse::With, KeepText<&TableOptions::section, &SectionOptions::name>},
    Option{"--svg", "", "FILE",
           "draw the section as seen, each station's tick at the\n"
           "apparent dip as drawn",
           "Draw the section as seen to an SVG file in millimetres, at true scale: the\n"
           "section line, the elevation and distance scales, the ends' azimuths, and\n"
           "each station's 10\\ mm tick at the apparent dip as drawn, with its name and\n"
           "apparent dip; with \\fB--dem\\fR the ground, and with the map's layers each\n"
           "crossing's mark and each unit's band along the ground, in the unit's colour\n"
           "and hatch, each with its name.\n"
           "One exaggeration holds for the drawing: an exaggeration column is refused.",
           SectionUse::With, KeepFile<&TableOptions::section, &SectionOptions::svg>},
    Option{"--dxf", "", "FILE",
           "the same drawing as DXF, in metres of the ground\n"
           "(x along the section, y elevation times exaggeration)",
           "The same drawing as DXF (AutoCAD 2000) in metres of the ground: x is the\n"
           "distance along the section, y the elevation times the exaggeration, so that\n"
           "it plots at its scale; the ticks on layer STATIONS, the section line on\n"
           "SECTION, the scales on \\%DISTANCE_SCALE and \\%ELEVATION_SCALE, the ground on\n"
           "GROUND, the crossings on MAP_LINES and the units' bands on MAP_UNITS.\n"
           "The texts are in the text style Standard, whose font is AutoCAD's\n"
           ".BR txt.shx .\n"
           "Under Chinese headers the file is in the GBK code page\n"
           ".RB ( ANSI_936 ),\n"
           "its Chinese texts in it, and the style names the big font\n"
           ".BR gbcbig.shx ,\n"
           "the simplified Chinese one that AutoCAD and the Chinese CAD programs\n"
           "have; a program without it, as LibreCAD, shows its own font or none in\n"
           "its place.\n"
           "A character beyond the code page is written as \\fB\\eU+\\fIXXXX\\fR.",
           SectionUse::With, KeepFile<&TableOptions::section, &SectionOptions::dxf>},
    Option{"--scale", "", "N",
           "draw at 1:N; without it the first of 1:1000, 2000,\n"
           "5000, 10000, 25000, 50000, 100000 (then multiples of\n"
           "100000) at which the section is at most 400 mm long",
           "Draw at 1:\\fIN\\fR; without it, the first of 1:1000, 2000, 5000, 10000,\n"
           "25000, 50000 and 100000, and then of the multiples of 100000, at which the\n"
           "section is at most 400\\ mm long.",
           SectionUse::With, ReadScale},
#ifdef QUILLOMAR_TABLE_GROUND
    Option{"--crs", "", "CRS",
           "the table's projected coordinate system, as GDAL reads\n"
           "it (EPSG:32650, WKT, a PROJ string); a DEM or map\n"
           "layer in another is transformed into it",
           "The coordinate system of the table's coordinates and of the section line, as\n"
           "GDAL reads it: \\fBEPSG:32650\\fR, a WKT text or a PROJ string.\n"
           "It must be projected, in metres: a geographic one is refused.\n"
           "A DEM or map layer in another system is transformed into it.\n"
           "Without it, a file in a projected system is taken to be in the table's, and a\n"
           "file in a geographic system is refused.\n"
           "This option and those after it up to \\fB\\-\\-crossings\\fR, the ground's and\n"
           "the map's, are read through GDAL by a module of their own, which the package\n"
           "\\fB" QUILLOMAR_GEODATA_PACKAGE "\\fR installs; without it, any of them ends the\n"
           "run with exit status 2 and a message that names the package.",
           SectionUse::With, KeepText<&TableOptions::ground, &GroundOptions::crs>},
    Option{"--dem", "", "FILE",
           "sample the ground along the line from a DEM (band 1)\n"
           "and append each station's dem_elevation before its\n"
           "distance",
           "Sample the ground along the line from this DEM, any raster GDAL reads\n"
           "(GeoTIFF, ESRI ASCII grid, SRTM .hgt), band 1, its nodata value honoured.\n"
           "A sample's elevation is the bilinear interpolation of the four nearest cell\n"
           "centres of the DEM's grid at the sample's place in the DEM's system; where\n"
           "any of the four is outside the DEM or nodata, the sample is a gap.\n"
           "Each station gains a column, \\fBdem_elevation\\fR (\\fBDEM高程\\fR under Chinese\n"
           "headers), before its distance: the DEM's elevation at its place, empty in a\n"
           "gap.\n"
           "A station without an elevation of its own (no column, or a blank field) is\n"
           "drawn at the DEM's, and left out of the drawing where the DEM has none.\n"
           "Only the blocks of the raster that the line passes are read.",
           SectionUse::With, KeepFile<&TableOptions::ground, &GroundOptions::dem>},
    Option{"--step", "", "METRES",
           "sample the ground this often; about the DEM's cell on\n"
           "the ground without it",
           "Sample the ground every \\fIMETRES\\fR from the left end, and at the right end.\n"
           "Without it, the step is the shorter side of the DEM's cell on the ground\n"
           "at the line's left end.",
           SectionUse::With, ReadStep},
    Option{"--profile", "", "FILE",
           "write the ground as CSV: distance, easting, northing,\n"
           "elevation (empty in a gap)",
           "Write the ground as CSV, in the output table's separator and decimal mark:\n"
           "a header \\fBdistance,easting,northing,elevation\\fR and a row per sample in\n"
           "order, the elevation empty in a gap.",
           SectionUse::With, KeepFile<&TableOptions::ground, &GroundOptions::profile>},
    Option{"--map-lines", "", "FILE",
           "faults and contacts from a layer GDAL reads; each\n"
           "crossing of the line is one of --crossings' rows",
           "The map's lines, faults and contacts, from a vector layer GDAL reads\n"
           "(GeoPackage, Shapefile, GeoJSON, KML): every place where one of its line\n"
           "features crosses the section line between its ends is a crossing.",
           SectionUse::With, KeepFile<&TableOptions::ground, &GroundOptions::mapLines>},
    Option{"--label-field", "", "NAME",
           "the field that names a map line; its feature id\n"
           "without it",
           "The field of \\fB\\-\\-map\\-lines\\fR that names each crossing; without it, the\n"
           "feature's id.",
           SectionUse::With, KeepText<&TableOptions::ground, &GroundOptions::labelField>},
    Option{"--map-units", "", "FILE",
           "the map's units, a polygon layer GDAL reads, which\n"
           "cut the line into stretches",
           "The map's geological units, from a polygon layer GDAL reads: the line\n"
           "between its ends is cut into stretches by the polygons it passes through,\n"
           "each carrying its unit's \\fB\\-\\-unit\\-field\\fR.",
           SectionUse::With, KeepFile<&TableOptions::ground, &GroundOptions::mapUnits>},
    Option{"--unit-field", "", "NAME", "the field that names a map unit",
           "The field of \\fB\\-\\-map\\-units\\fR that names each unit; needed with it.",
           SectionUse::With, KeepText<&TableOptions::ground, &GroundOptions::unitField>},
    Option{"--crossings", "", "FILE",
           "write the crossings and stretches as CSV: kind, name,\n"
           "from, to, easting, northing, elevation",
           "Write the crossings and stretches as CSV in the dialect of\n"
           "\\fB\\-\\-profile\\fR: a header \\fBkind,name,from,to,easting,northing,elevation\\fR,\n"
           "a row per crossing (kind \\fBline\\fR, \\fIfrom\\fR and \\fIto\\fR its distance)\n"
           "and per stretch (kind \\fBunit\\fR), ordered by \\fIfrom\\fR; the place and the\n"
           "ground's elevation at \\fIfrom\\fR, the elevation empty without a DEM or in a\n"
           "gap.",
           SectionUse::With, KeepFile<&TableOptions::ground, &GroundOptions::crossings>},
#endif
    Option{"-o", "", "OUTPUT",
           "write to OUTPUT, whole or not at all; - is standard\n"
           "output",
           "Write to\n"
           ".I OUTPUT\n"
           "rather than standard output;\n"
           ".B \\-\n"
           "is standard output itself.\n"
           "A regular file, or a new one, is written completely or not at all: the\n"
           "table goes to a new file beside it, which takes its place when all is\n"
           "written.\n"
           "Anything else there, a device such as\n"
           ".BR /dev/null ,\n"
           "a FIFO or a socket, is written to directly and never replaced, as\n"
           ".BR cp (1)\n"
           "and\n"
           ".BR sort (1)\n"
           "do.\n"
           "A folder is refused.\n"
           ".I OUTPUT\n"
           "may not be\n"
           ".I FILE\n"
           "itself, nor a link to it.\n"
           "When the table comes from standard input, the program cannot tell whether\n"
           ".I OUTPUT\n"
           "is the same file; a regular\n"
           ".I OUTPUT\n"
           "is replaced only after the whole table is read, so the table is not lost,\n"
           "but it is replaced by the results.\n"
           "The table and the files of\n"
           ".BR \\-\\-svg ,\n"
           ".BR \\-\\-dxf ,\n"
           ".B \\-\\-profile\n"
           "and\n"
           ".B \\-\\-crossings\n"
           "are put in place together: none takes its file's place until all are\n"
           "written and closed, so that one that cannot be written leaves every file\n"
           "as it was.\n"
           "They then take their places one after another, which no system does in\n"
           "one step: only a rename failing at that last step, as when a folder is\n"
           "made read-only meanwhile, leaves the files before it replaced and those\n"
           "after it as they were.\n"
           "No two of these options may name one file, and none but\n"
           ".B \\-o\n"
           "takes\n"
           ".BR \\- :\n"
           "standard output carries the table alone.",
           SectionUse::Either,
           [](const Option&, std::string_view text, CommandLine& line) {
             // "-" stores nothing, since an empty `output` already stands for standard output. The
             // option still counts as given: ReadCommandLine keeps its own list of options and
             // does not look at this field, so "-o - -o a.csv" is refused as given twice.
             if (text != "-") line.output = FileOf(text);
             // The type is spelled out because a lambda's return type is deduced: a bare
             // std::nullopt would make it std::nullopt_t, which does not match the other readers.
             return std::optional<TableProblem>();
           }},
    Option{"--help", "-h", "", "show this help", "Show what is recognised and an example.",
           SectionUse::Either,
           [](const Option&, std::string_view, CommandLine& line) {
             // Only sets a flag; `text` is empty here. ReadCommandLine goes on with the remaining
             // arguments, so --help followed by an unknown option still ends in the error about
             // that option.
             line.help = true;
             return std::optional<TableProblem>();
           }},
};

}  // namespace

// A view of the static array, not a copy. Its elements have the same addresses as those FindOption
// returns, and ReadCommandLine depends on this when it looks for &option among the pointers it has
// collected.
std::span<const Option> Options() { return kOptions; }

const Option* FindOption(std::string_view name) {
  for (const Option& option : kOptions) {
    // Names must match in full, so a shortened --exag is not found. Without the test for an empty
    // alias, an empty `name` would match the first entry that has none, --section-azimuth.
    if (name == option.name || (!option.alias.empty() && name == option.alias)) return &option;
  }
  // Null means that there is no such option, so a caller has to test the result before using it.
  // In a build without QUILLOMAR_TABLE_GROUND this is also the answer for --dem and the other
  // options inside that block.
  return nullptr;
}

}  // namespace quillomar
