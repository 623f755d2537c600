// The fuzz test of quillomar-table's reading: any bytes as a table, with or
// without a section azimuth option. The run must end with one of its three
// statuses, write nothing for a table it refuses, and otherwise write a table
// that reads back with as many records as it read, in valid UTF-8 whatever
// bytes it read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "table/csv/csv_reader.h"
#include "table/csv/table_input.h"
#include "table/rows/columns.h"
#include "table/run/table_run.h"
#include "table/csv/utf8.h"

namespace {

// The records of a table as the program reads them: the lines above the
// header, the header and the rest.
long CountRecords(const std::string& text) {
  std::istringstream in(text);
  quillomar::TableInput input(in);
  quillomar::CsvReader reader(input);
  quillomar::Record record;
  if (!reader.ReadHeader(record, quillomar::NamesADip)) return 0;
  long records = 1 + static_cast<long>(reader.linesAbove().size());
  while (reader.Read(record)) ++records;
  return records;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  quillomar::TableOptions options;
  if (data[0] & 1) options.sectionAzimuth = 30;
  const std::string table(reinterpret_cast<const char*>(data + 1), size - 1);

  std::istringstream in(table);
  std::ostringstream out;
  std::ostringstream errors;
  const quillomar::ExitStatus status = quillomar::RunTable(in, out, errors, options);
  const std::string written = out.str();
  if (status == quillomar::kTableUnusable) {
    if (!written.empty()) std::abort();
    return 0;
  }
  if (status != quillomar::kAllRowsComputed && status != quillomar::kSomeRowsFailed) std::abort();
  if (CountRecords(written) != CountRecords(table)) std::abort();
  if (!quillomar::IsUtf8(written)) std::abort();
  return 0;
}
