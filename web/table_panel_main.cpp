// The table panel's module, run in a worker of the page's: the command
// line's table run over a file the page was given, in memory. The page passes
// the file's bytes and the options as command-line arguments, read by the
// command line's own table of options, and reads back the output table, the
// messages the command line writes to standard error, the section's drawings,
// the drawing as the panel shows it, the ground's tables and the first rows
// of the output, split into fields for showing. While the table is read, the
// page is told how far the reading has come.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "table/csv/csv_reader.h"
#include "table/csv/table_input.h"
#include "table/options/command_line.h"
#include "table/rows/columns.h"
#include "table/run/table_run.h"

namespace {

// What the page reads back of a run, by its number.
enum Part { kTable, kMessages, kSvg, kDxf, kPreview, kProfile, kCrossings, kShownSvg, kParts };

std::array<std::string, kParts> parts;

// The drawings are written where the command line writes them, into files:
// here those of the module's memory file system, read back and removed.
const quillomar::NamedFile kSvgFile{"section.svg", "/section.svg"};
const quillomar::NamedFile kDxfFile{"section.dxf", "/section.dxf"};
// And so are the ground's tables, whenever a DEM or a layer of the map is given.
const quillomar::NamedFile kProfileFile{"profile.csv", "/profile.csv"};
const quillomar::NamedFile kCrossingsFile{"crossings.csv", "/crossings.csv"};
const quillomar::NamedFile kShownSvgFile{"section-shown.svg", "/section-shown.svg"};

constexpr long kPreviewRows = 20;  // rows shown after the header
constexpr char kFieldEnd = '\x1f';
constexpr char kRecordEnd = '\x1e';

// Tells the page how many bytes of the table have been read.
EM_JS(void, ReportBytesRead, (double bytes), { postMessage({"bytesRead" : bytes}); });

// The table's bytes, read in place a block at a time, telling the page at
// each block how far the reading has come, at most every kReportInterval
// milliseconds. It can be gone through again, as a file can.
class ReportingBuffer : public std::streambuf {
 public:
  ReportingBuffer(const char* bytes, std::size_t size)
      : begin_(const_cast<char*>(bytes)), end_(begin_ + size) {
    setg(begin_, begin_, begin_);
  }

 protected:
  int_type underflow() override {
    if (gptr() == end_) {
      // The end is told only of a reading long enough to have been told of
      // at all: a quick look through the bytes, as the check of their
      // encoding makes before the table is read, is no progress of the run.
      if (reported_) ReportBytesRead(static_cast<double>(end_ - begin_));
      reported_ = false;
      return traits_type::eof();
    }
    const double now = emscripten_get_now();
    if (now - reportedAt_ >= kReportInterval) {
      reportedAt_ = now;
      reported_ = true;
      ReportBytesRead(static_cast<double>(gptr() - begin_));
    }
    setg(begin_, gptr(), gptr() + std::min<std::ptrdiff_t>(kBlock, end_ - gptr()));
    return traits_type::to_int_type(*gptr());
  }

  pos_type seekoff(off_type offset, std::ios_base::seekdir from, std::ios_base::openmode) override {
    const char* base = from == std::ios_base::beg   ? begin_
                       : from == std::ios_base::cur ? gptr()
                                                    : end_;
    return Seek(base - begin_ + offset);
  }

  pos_type seekpos(pos_type at, std::ios_base::openmode) override { return Seek(off_type(at)); }

 private:
  static constexpr std::ptrdiff_t kBlock = 64 * 1024;
  static constexpr double kReportInterval = 50;  // milliseconds

  pos_type Seek(off_type at) {
    if (at < 0 || at > end_ - begin_) return pos_type(off_type(-1));
    setg(begin_, begin_ + at, begin_ + at);
    reported_ = false;
    return pos_type(at);
  }

  char* const begin_;
  char* const end_;
  double reportedAt_ = emscripten_get_now();
  bool reported_ = false;  // since the last seek
};

// The arguments in `text`, each ended by U+001F; none for null.
std::vector<std::string> Arguments(const char* text) {
  std::vector<std::string> arguments;
  for (std::string_view rest = text ? text : ""; !rest.empty();) {
    const std::size_t end = std::min(rest.find(kFieldEnd), rest.size());
    arguments.emplace_back(rest.substr(0, end));
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  return arguments;
}

// The file's text, empty when there is none, which is then removed. Read
// whole at once: a drawing of a large table runs to tens of megabytes, which
// a character at a time would take seconds to read.
std::string TakeFile(const quillomar::NamedFile& file) {
  std::ifstream in(file.path, std::ios::binary | std::ios::ate);
  std::string text(in ? static_cast<std::size_t>(in.tellg()) : 0, '\0');
  in.seekg(0);
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  in.close();
  std::remove(file.path.c_str());
  return text;
}

// The output table's header and first rows as the table program reads
// them: each field ended by U+001F, each record by U+001E.
std::string Preview(const std::string& table) {
  std::istringstream in(table);
  quillomar::TableInput input(in);
  quillomar::CsvReader reader(input);
  quillomar::Record record;
  std::string preview;
  if (!reader.ReadHeader(record, quillomar::NamesADip)) return preview;
  long rows = 0;
  do {
    for (std::size_t i = 0; i < record.size(); ++i) {
      preview += record.field(i);
      preview += kFieldEnd;
    }
    preview += kRecordEnd;
  } while (rows++ < kPreviewRows && reader.Read(record));
  return preview;
}

}  // namespace

extern "C" {

// Runs the table of `size` bytes at `bytes`, named `name` in its messages,
// with the options of the command line in `arguments` ("--band=300", each
// ended by U+001F; UTF-8; null for none); with a section line, both
// drawings are made, and the SVG in the form the panel shows, and with a DEM
// or a layer of the map, given before (table_ground_main.cpp), the profile
// and the crossings. Returns the command line's exit status.
EMSCRIPTEN_KEEPALIVE int quillomar_table_run(const char* bytes, int size, const char* name,
                                             const char* arguments) {
  parts = {};
  auto read = quillomar::ReadCommandLine(Arguments(arguments));
  if (const auto* error = std::get_if<std::string>(&read)) {
    parts[kMessages] = "quillomar-table: " + *error + "\n";
    return quillomar::kTableUnusable;
  }
  quillomar::TableOptions& options = std::get<quillomar::CommandLine>(read).options;
  if (options.section.line) {
    options.section.svg = kSvgFile;
    options.section.dxf = kDxfFile;
    options.section.shownSvg = kShownSvgFile;
  }
  quillomar::GroundOptions& ground = options.ground;
  if (ground.dem) ground.profile = kProfileFile;
  if (ground.mapLines || ground.mapUnits) ground.crossings = kCrossingsFile;
  ReportingBuffer table(bytes, static_cast<std::size_t>(size));
  std::istream in(&table);
  std::ostringstream out;
  std::ostringstream errors;
  const int status = quillomar::RunTable(in, out, errors, options, name);
  parts[kTable] = out.str();
  parts[kMessages] = errors.str();
  parts[kSvg] = TakeFile(kSvgFile);
  parts[kDxf] = TakeFile(kDxfFile);
  parts[kShownSvg] = TakeFile(kShownSvgFile);
  parts[kPreview] = Preview(parts[kTable]);
  parts[kProfile] = TakeFile(kProfileFile);
  parts[kCrossings] = TakeFile(kCrossingsFile);
  return status;
}

// Part `part` of the last run, `*size` bytes, valid until the next run.
EMSCRIPTEN_KEEPALIVE const char* quillomar_table_part(int part, int* size) {
  const std::string& text = parts.at(static_cast<std::size_t>(part));
  *size = static_cast<int>(text.size());
  return text.data();
}

}  // extern "C"
