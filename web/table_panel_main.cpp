// The table panel's module: the command line's table run over a file the
// page was given, in memory. The page passes the file's bytes and the
// options as command-line arguments, read by the command line's own table
// of options, and reads back the output table, the messages the command line
// writes to standard error, the section's drawings and the first rows of the
// output, split into fields for showing.
#include <emscripten/emscripten.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "table/csv/csv_reader.h"
#include "table/csv/table_input.h"
#include "table/options/command_line.h"
#include "table/run/table_run.h"

namespace {

// What the page reads back of a run, by its number.
enum Part { kTable, kMessages, kSvg, kDxf, kPreview, kParts };

std::array<std::string, kParts> parts;

// The drawings are written where the command line writes them, into files:
// here those of the module's memory file system, read back and removed.
const quillomar::NamedFile kSvgFile{"section.svg", "/section.svg"};
const quillomar::NamedFile kDxfFile{"section.dxf", "/section.dxf"};

constexpr long kPreviewRows = 20;  // rows shown after the header
constexpr char kFieldEnd = '\x1f';
constexpr char kRecordEnd = '\x1e';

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

// The file's text, empty when there is none, which is then removed.
std::string TakeFile(const quillomar::NamedFile& file) {
  std::ifstream in(file.path, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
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
  if (!reader.ReadHeader(record)) return preview;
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
// drawings are made. Returns the command line's exit status.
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
  }
  std::istringstream in(std::string(bytes, static_cast<std::size_t>(size)));
  std::ostringstream out;
  std::ostringstream errors;
  const int status = quillomar::RunTable(in, out, errors, options, name);
  parts[kTable] = out.str();
  parts[kMessages] = errors.str();
  parts[kSvg] = TakeFile(kSvgFile);
  parts[kDxf] = TakeFile(kDxfFile);
  parts[kPreview] = Preview(parts[kTable]);
  return status;
}

// Part `part` of the last run, `*size` bytes, valid until the next run.
EMSCRIPTEN_KEEPALIVE const char* quillomar_table_part(int part, int* size) {
  const std::string& text = parts.at(static_cast<std::size_t>(part));
  *size = static_cast<int>(text.size());
  return text.data();
}

}  // extern "C"
