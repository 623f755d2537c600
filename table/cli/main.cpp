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
#include <utility>
#include <variant>
#include <vector>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include "table/cli/help.h"
#include "table/files/file_buffer.h"
#include "table/files/output_files.h"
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

// Whether two outputs name one file: the same file already, or, for a file
// yet to be made, the same path once its links and dots are resolved.
bool NameOneFile(const quillomar::NamedFile& first, const quillomar::NamedFile& second) {
  if (IsSameFile(first, second)) return true;
  const auto resolved = [](const std::filesystem::path& path) {
    std::error_code failure;
    auto absolute = std::filesystem::absolute(path, failure);
    if (failure) return path;
    auto canonical = std::filesystem::weakly_canonical(absolute, failure);
    return failure ? absolute.lexically_normal() : canonical;
  };
  return resolved(first.path) == resolved(second.path);
}

// Why the outputs of `line` cannot be written: one of them is the table
// itself, two name one file, or a file but the table's is "-".
std::optional<std::string> OutputsProblem(const quillomar::CommandLine& line) {
  const quillomar::SectionOptions& section = line.options.section;
  const quillomar::GroundOptions& ground = line.options.ground;
  const std::pair<std::string_view, const std::optional<quillomar::NamedFile>*> outputs[] = {
      {"-o", &line.output},
      {"--svg", &section.svg},
      {"--dxf", &section.dxf},
      {"--profile", &ground.profile},
      {"--crossings", &ground.crossings}};
  for (auto output = std::begin(outputs); output != std::end(outputs); ++output) {
    const auto& [option, file] = *output;
    if (!*file) continue;
    // Standard output carries the table; "-" is read as a file's name by -o only.
    if ((*file)->name == "-")
      return std::string(option) + " -: only the table goes to standard output";
    if (line.input && IsSameFile(*line.input, **file)) {
      return "the output " + (*file)->name + " is the table " + line.input->name + " itself";
    }
    for (auto other = std::begin(outputs); other != output; ++other) {
      if (*other->second && NameOneFile(**other->second, **file)) {
        return std::string(other->first) + " and " + std::string(option) + " name one file, " +
               (*file)->name + ": each output needs its own";
      }
    }
  }
  return std::nullopt;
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

// Runs the table from `in` into `out`, then ends the outputs with `finish`
// (which says which failed, and why); every failure to read or write, and
// running out of memory, is exit status 2 with its reason. `replacedWhole`: the
// output is written whole or not at all, as -o writes a regular file.
template <typename Finish>
int RunAndFinish(std::istream& in, const quillomar::FileBuffer& input, const std::string& inputName,
                 std::ostream& out, const std::string& outputName, bool replacedWhole,
                 quillomar::OutputFiles& files, std::ostream& errors,
                 const quillomar::TableOptions& options, Finish finish) {
  quillomar::ExitStatus status = quillomar::kTableUnusable;
  try {
    status = quillomar::RunTable(in, out, errors, options, inputName, &files);
  } catch (const std::bad_alloc&) {
    // What was held is let go by now: there is room for the message.
    return Refuse(errors, "out of memory reading " + inputName + ": " + outputName +
                              (replacedWhole ? " is not written" : " is incomplete"));
  }
  if (!input.error().empty())
    return Refuse(errors, "cannot read " + inputName + ": " + input.error());
  if (status == quillomar::kTableUnusable && out.good()) return status;
  std::string error;
  if (!finish(error)) return Refuse(errors, error);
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
  if (const auto problem = OutputsProblem(line)) return Refuse(errors, *problem);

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

  quillomar::OutputFiles files;
  if (!line.output) {
    std::ostream out(&standardOutput);
    // The table on standard output is gone once written: the files are put
    // in place only when it is all written.
    return RunAndFinish(in, input, inputName, out, "standard output", false, files, errors,
                        line.options, [&](std::string& message) {
                          out.flush();
                          if (!standardOutput.Close()) {
                            message = "cannot write standard output: " + standardOutput.error();
                            return false;
                          }
                          return files.Commit(message);
                        });
  }
  quillomar::OutputFile* output = files.Open(line.output->path, line.output->name, errors);
  if (!output) return quillomar::kTableUnusable;
  quillomar::RemoveOnInterrupt(output->temporaryPath());
  const int status =
      RunAndFinish(in, input, inputName, output->stream(), line.output->name, true, files, errors,
                   line.options, [&](std::string& message) { return files.Commit(message); });
  quillomar::KeepOnInterrupt();
  return status;
}
