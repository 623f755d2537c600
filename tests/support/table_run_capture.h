#pragma once

#include <istream>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "table/options/command_line.h"
#include "table/run/table_run.h"

namespace quillomar {

// What a run of the table program left: its exit status, its standard
// output and its standard error.
struct TableRunCapture {
  ExitStatus status;
  std::string output;
  std::string errors;
};

// The options of a command line, "--section-azimuth", "0", ..., which must
// be one the program takes.
inline TableOptions OptionsOf(const std::vector<std::string>& arguments) {
  return std::get<CommandLine>(ReadCommandLine(arguments)).options;
}

inline TableRunCapture CaptureRun(std::istream& in, const TableOptions& options) {
  std::ostringstream out;
  std::ostringstream errors;
  const ExitStatus status = RunTable(in, out, errors, options);
  return {status, out.str(), errors.str()};
}

// The run on `table` as a file's whole text.
inline TableRunCapture RunOn(const std::string& table, const TableOptions& options) {
  std::istringstream in(table);
  return CaptureRun(in, options);
}

}  // namespace quillomar
