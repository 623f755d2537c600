#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "table/help.h"
#include "table/output_file.h"
#include "table/platform.h"
#include "table/table_run.h"

namespace {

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
    std::cout << quillomar::HelpText();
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
