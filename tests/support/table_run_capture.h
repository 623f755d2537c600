#pragma once

#include <istream>
#include <sstream>
#include <string>

#include "table/run/table_run.h"

namespace quillomar {

// What a run of the table program left: its exit status, its standard
// output and its standard error.
struct TableRunCapture {
  ExitStatus status;
  std::string output;
  std::string errors;
};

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
