#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <istream>
#include <new>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include "table/cli/help.h"
#include "table/files/file_buffer.h"
#include "table/files/output_file.h"
#include "table/files/platform.h"
#include "table/options/command_line.h"
#include "table/run/table_run.h"

namespace {

// Whether standard input is a terminal, where a user types the table.
bool ReadsATerminal() {
#ifdef _WIN32
  return _isatty(_fileno(stdin)) != 0;
#else
  return isatty(STDIN_FILENO) != 0;
#endif
}

// How a table typed at a terminal is ended: at the start of a line on Unix;
// Windows reads the end only as a line of its own.
#ifdef _WIN32
constexpr std::string_view kEndOfTyping = "Ctrl+Z, then Enter";
#else
constexpr std::string_view kEndOfTyping = "Ctrl+D at the start of a line";
#endif

bool IsSameFile(const quillomar::NamedFile& input, const quillomar::NamedFile& output) {
  std::error_code failure;
  return std::filesystem::equivalent(input.path, output.path, failure);
}

int Refuse(std::ostream& errors, const std::string& message) {
  errors << "quillomar-table: " << message << '\n';
  return quillomar::kTableUnusable;
}

std::string Reason(int error) { return std::strerror(error != 0 ? error : EIO); }

// Opens the table to read; null, with the reason in `error`, when it cannot.
std::FILE* OpenTable(const std::optional<quillomar::NamedFile>& input, std::string& error) {
  if (!input) return stdin;
  std::error_code failure;
  if (std::filesystem::is_directory(input->path, failure)) {
    error = Reason(EISDIR);
    return nullptr;
  }
  errno = 0;
  std::FILE* file = quillomar::OpenFile(input->path, false);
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
  const std::vector<std::string> arguments = quillomar::Utf8Arguments(argc, argv);
  auto read = quillomar::ReadCommandLine(std::span(arguments).subspan(1));
  if (const auto* error = std::get_if<std::string>(&read)) {
    return Refuse(errors, *error + " (see --help)");
  }
  const quillomar::CommandLine& line = std::get<quillomar::CommandLine>(read);
  std::string error;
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
  const quillomar::SectionOptions& section = line.options.section;
  const quillomar::GroundOptions& ground = line.options.ground;
  for (const auto& output :
       {line.output, section.svg, section.dxf, ground.profile, ground.crossings}) {
    if (line.input && output && IsSameFile(*line.input, *output)) {
      return Refuse(errors,
                    "the output " + output->name + " is the table " + line.input->name + " itself");
    }
  }

  const std::string inputName = line.input ? line.input->name : "standard input";
  if (!line.input && ReadsATerminal()) {
    errors << "quillomar-table: reading the table from standard input; end it with " << kEndOfTyping
           << '\n';
    errors.flush();
  }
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
  if (!output.Open(line.output->path, error)) {
    return Refuse(errors, "cannot write " + line.output->name + ": " + error);
  }
  quillomar::RemoveOnInterrupt(output.temporaryPath());
  const int status =
      RunAndFinish(in, input, inputName, output.stream(), line.output->name, true, errors,
                   line.options, [&](std::string& reason) { return output.Commit(reason); });
  quillomar::KeepOnInterrupt();
  return status;
}
