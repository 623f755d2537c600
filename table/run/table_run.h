#pragma once

#include <istream>
#include <ostream>
#include <string_view>

#include "table/files/output_files.h"
#include "table/options/table_options.h"

namespace quillomar {

// What the run tells its caller.
enum ExitStatus { kAllRowsComputed = 0, kSomeRowsFailed = 1, kTableUnusable = 2 };

// Reads a table from `in` and writes it to `out`, every field as read, with
// three columns appended: the apparent dip, the profile symbol and the row's
// error, which also goes to `errors` with its line number. The first line to
// `errors` names the encoding the text was read in, and why. When the table
// cannot be used at all, one message goes to `errors` after it and nothing
// to `out`; a record too long to read ends the run so too, `out` holding the
// rows before it.
// A message that refuses the table names it by `tableName`, if given.
// When `in` or `out` fails, the run stops with kTableUnusable and says
// nothing: the caller knows the file and the reason.
// The drawings and ground tables the options name are opened among
// `files`, for the caller to put in place with `out`'s file once the run
// has succeeded; without it, the run puts them in place itself at its end.
ExitStatus RunTable(std::istream& in, std::ostream& out, std::ostream& errors,
                    const TableOptions& options, std::string_view tableName = {},
                    OutputFiles* files = nullptr);

}  // namespace quillomar
