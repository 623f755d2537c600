#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "table/output_file.h"
#include "table/platform.h"
#include "table/table_run.h"

namespace {

constexpr std::string_view kHelp =
    R"(Usage: quillomar-table [--section-azimuth DEG] [--exaggeration X]
                       [-o OUTPUT] [FILE]

Reads a table (FILE, or standard input when FILE is absent or -) and writes it
to standard output, or to OUTPUT, with three columns appended: the apparent
dip as drawn on the section (two decimals, as the Quillomar window shows it),
the profile symbol (\ falls towards the section's right-hand end, / towards
its left-hand end, - level) and the row's error.

Tables: comma, semicolon or tab separated; UTF-8 (with or without a
byte-order mark) or GB18030. In a semicolon-separated table a comma is a
decimal mark too. Columns are found by their header, in any case:
  dip direction    dip_direction, dip direction, dipdir, 倾向
  strike           strike, 走向 (right-hand rule; instead of a dip direction)
  dip              dip, true_dip, 倾角
  section azimuth  section_azimuth, 剖面右端方位, 剖面方位
  exaggeration     exaggeration, vertical_exaggeration, 竖轴放大倍率

Options:
  --section-azimuth DEG  azimuth of the section's right-hand end (0 to 360)
                         for every row, instead of a column
  --exaggeration X       vertical exaggeration (0 or more) for every row,
                         instead of a column; 1 when neither is given
  -o OUTPUT              write to OUTPUT, whole or not at all
  -h, --help             show this help

Exit status: 0 every row computed, 1 some rows have an error, 2 the table
cannot be used (nothing is written).

Example:
  quillomar-table --section-azimuth 0 stations.csv
  with stations.csv       gives
    station,dipdir,dip      station,dipdir,dip,apparent_dip,symbol,error
    S1,60,45                S1,60,45,26.57,\,
)";

struct CommandLine {
  quillomar::TableOptions options;
  std::optional<std::string> input;
  std::optional<std::string> output;
  bool help = false;
};

// Reads the command line; false, with the reason in `error`, when it is not
// one this program takes.
bool ReadCommandLine(const std::vector<std::string>& arguments, CommandLine& line,
                     std::string& error) {
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    std::optional<std::string>* target = nullptr;
    if (argument == "-h" || argument == "--help") {
      line.help = true;
      continue;
    }
    if (argument == "--section-azimuth") target = &line.options.sectionAzimuth;
    if (argument == "--exaggeration") target = &line.options.exaggeration;
    if (argument == "-o") target = &line.output;
    if (target) {
      if (i + 1 == arguments.size()) {
        error = argument + " needs a value";
        return false;
      }
      if (*target) {
        error = argument + " is given twice";
        return false;
      }
      *target = arguments[++i];
      continue;
    }
    if (argument.size() > 1 && argument[0] == '-') {
      error = "unknown option " + argument;
      return false;
    }
    if (line.input) {
      error = "one table at a time: " + *line.input + " and " + argument;
      return false;
    }
    line.input = argument;
  }
  if (line.input == "-") line.input.reset();
  return true;
}

bool IsSameFile(const std::string& input, const std::string& output) {
  std::error_code failure;
  return std::filesystem::equivalent(quillomar::PathOf(input), quillomar::PathOf(output), failure);
}

int Refuse(std::ostream& errors, const std::string& message) {
  errors << "quillomar-table: " << message << '\n';
  return quillomar::kTableUnusable;
}

}  // namespace

int main(int argc, char** argv) {
  quillomar::UseBinaryStandardStreams();
  std::ostream& errors = quillomar::ErrorStream();
  CommandLine line;
  std::string error;
  if (!ReadCommandLine(quillomar::Utf8Arguments(argc, argv), line, error)) {
    return Refuse(errors, error + " (see --help)");
  }
  if (line.help) {
    std::cout << kHelp;
    return 0;
  }
  if (line.input && line.output && IsSameFile(*line.input, *line.output)) {
    return Refuse(errors,
                  "the output " + *line.output + " is the table " + *line.input + " itself");
  }

  std::ifstream file;
  if (line.input) {
    file.open(quillomar::PathOf(*line.input), std::ios::binary);
    if (!file) return Refuse(errors, "cannot read " + *line.input);
  }
  std::istream& in = line.input ? file : std::cin;

  if (!line.output) {
    std::ios::sync_with_stdio(false);
    return quillomar::RunTable(in, std::cout, errors, line.options);
  }
  quillomar::OutputFile output;
  if (!output.Open(quillomar::PathOf(*line.output), error)) {
    return Refuse(errors, *line.output + ": " + error);
  }
  quillomar::RemoveOnInterrupt(output.temporaryPath());
  const quillomar::ExitStatus status =
      quillomar::RunTable(in, output.stream(), errors, line.options);
  const bool committed = status != quillomar::kTableUnusable && output.Commit(error);
  quillomar::KeepOnInterrupt();
  if (status != quillomar::kTableUnusable && !committed) {
    return Refuse(errors, *line.output + ": " + error);
  }
  return status;
}
