#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <istream>
#include <new>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "table/cli/help.h"
#include "table/csv/encoding.h"
#include "table/files/file_buffer.h"
#include "table/files/output_file.h"
#include "table/files/platform.h"
#include "table/run/table_run.h"

namespace {

struct CommandLine {
  quillomar::TableOptions options;
  std::optional<std::string> input;
  std::optional<std::string> output;
  std::optional<std::string> svg;  // the section drawing's files
  std::optional<std::string> dxf;
  std::optional<std::string> encoding;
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
    if (argument == "--section-line") target = &line.options.section.line;
    if (argument == "--projection") target = &line.options.section.projection;
    if (argument == "--band") target = &line.options.section.band;
    if (argument == "--scale") target = &line.options.section.scale;
    if (argument == "--svg") target = &line.svg;
    if (argument == "--dxf") target = &line.dxf;
    if (argument == "-o") target = &line.output;
    if (argument == "--encoding") target = &line.encoding;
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
  if (line.encoding) {
    line.options.encoding = quillomar::EncodingNamed(*line.encoding);
    if (!line.options.encoding) {
      error = "--encoding takes utf-8, gb18030 or windows-1252, not " + *line.encoding;
      return false;
    }
  }
  for (const auto& [name, file] : {std::pair{&line.svg, &line.options.section.svg},
                                   std::pair{&line.dxf, &line.options.section.dxf}}) {
    if (*name) *file = quillomar::DrawingFile{**name, quillomar::PathOf(**name)};
  }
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

std::string Reason(int error) { return std::strerror(error != 0 ? error : EIO); }

// Opens the table to read; null, with the reason in `error`, when it cannot.
std::FILE* OpenTable(const std::optional<std::string>& input, std::string& error) {
  if (!input) return stdin;
  std::error_code failure;
  if (std::filesystem::is_directory(quillomar::PathOf(*input), failure)) {
    error = Reason(EISDIR);
    return nullptr;
  }
  errno = 0;
  std::FILE* file = quillomar::OpenFile(quillomar::PathOf(*input), false);
  if (!file) error = Reason(errno);
  return file;
}

// Runs the table from `in` into `out`, then ends the output with `finish`
// (which says why it failed); every failure to read or write, and running
// out of memory, is exit status 2 with its reason. `replacedWhole`: the
// output is written whole or not at all, as -o writes a regular file.
template <typename Finish>
int RunAndFinish(std::istream& in, const quillomar::FileBuffer& input, const std::string& inputName,
                 std::ostream& out, const std::string& outputName, bool replacedWhole,
                 std::ostream& errors, const quillomar::TableOptions& options, Finish finish) {
  quillomar::ExitStatus status = quillomar::kTableUnusable;
  try {
    status = quillomar::RunTable(in, out, errors, options, inputName);
  } catch (const std::bad_alloc&) {
    // What was held is let go by now: there is room for the message.
    return Refuse(errors, "out of memory reading " + inputName + ": " + outputName +
                              (replacedWhole ? " is not written" : " is incomplete"));
  }
  if (!input.error().empty())
    return Refuse(errors, "cannot read " + inputName + ": " + input.error());
  if (status == quillomar::kTableUnusable && out.good()) return status;
  std::string error;
  if (!finish(error)) return Refuse(errors, "cannot write " + outputName + ": " + error);
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  quillomar::UseBinaryStandardStreams();
  quillomar::FailWritesBeyondSizeLimit();
  std::ostream& errors = quillomar::ErrorStream();
  CommandLine line;
  std::string error;
  if (!ReadCommandLine(quillomar::Utf8Arguments(argc, argv), line, error)) {
    return Refuse(errors, error + " (see --help)");
  }
  quillomar::FileBuffer standardOutput(stdout);
  if (line.help) {
    std::ostream out(&standardOutput);
    out << quillomar::HelpText();
    out.flush();
    if (!standardOutput.Close()) {
      return Refuse(errors, "cannot write standard output: " + standardOutput.error());
    }
    return 0;
  }
  for (const auto& output : {line.output, line.svg, line.dxf}) {
    if (line.input && output && IsSameFile(*line.input, *output)) {
      return Refuse(errors, "the output " + *output + " is the table " + *line.input + " itself");
    }
  }

  const std::string inputName = line.input ? *line.input : "standard input";
  std::FILE* table = OpenTable(line.input, error);
  if (!table) return Refuse(errors, "cannot read " + inputName + ": " + error);
  quillomar::FileBuffer input(table);
  std::istream in(&input);

  if (!line.output) {
    std::ostream out(&standardOutput);
    return RunAndFinish(in, input, inputName, out, "standard output", false, errors, line.options,
                        [&](std::string& reason) {
                          out.flush();
                          const bool closed = standardOutput.Close();
                          reason = standardOutput.error();
                          return closed;
                        });
  }
  quillomar::OutputFile output;
  if (!output.Open(quillomar::PathOf(*line.output), error)) {
    return Refuse(errors, "cannot write " + *line.output + ": " + error);
  }
  quillomar::RemoveOnInterrupt(output.temporaryPath());
  const int status = RunAndFinish(in, input, inputName, output.stream(), *line.output,
                                  !output.temporaryPath().empty(), errors, line.options,
                                  [&](std::string& reason) { return output.Commit(reason); });
  quillomar::KeepOnInterrupt();
  return status;
}
