// Where quillomar-table's time goes on a table of station, dip direction and
// dip under a section azimuth of 30 degrees: each stage run alone over the
// whole table, in this process, best of three, against the whole run.
//
//   table_breakdown table.csv

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "calc/apparent_dip.h"
#include "calc/display_text.h"
#include "calc/profile_symbol.h"
#include "table/csv/csv_reader.h"
#include "table/csv/table_input.h"
#include "table/rows/factor_memo.h"
#include "table/rows/field_reading.h"
#include "table/rows/row_computation.h"
#include "table/run/table_run.h"

namespace {

using namespace quillomar;

// The best of three runs of `stage` (seconds).
double Best(const std::function<void()>& stage) {
  // Starts above any time a stage could take, so the first round always replaces it. The minimum
  // is kept rather than the mean because other load on the machine can only lengthen a round.
  double best = 1e9;
  for (int round = 0; round < 3; ++round) {
    const auto start = std::chrono::steady_clock::now();
    stage();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    best = std::min(best, took.count());
  }
  return best;
}

// Reads every record of `table`, giving each to `take`.
void ReadRecords(const std::string& table, const std::function<void(const Record&)>& take) {
  std::istringstream in(table);
  TableInput input(in);
  CsvReader reader(input);
  Record record;
  // Takes the column names off first, so that they never reach `take` as a row. The one record is
  // refilled for each row, so `take` must finish with it before returning.
  reader.ReadHeader(record);
  while (reader.Read(record)) take(record);
}

// The section azimuth here must equal the one set in the options of the whole run, or the stages
// and the whole would time different work.
RowDialect Dialect() {
  RowDialect dialect;
  dialect.given[Place(InputQuantity::VertScale)] = 1.0;
  dialect.given[Place(InputQuantity::SectionAzimuth)] = 30.0;
  return dialect;
}

// The columns are fixed by position: field 0, the station, is passed over, 1 is the dip direction
// and 2 the dip.
RowTexts TextsOf(const Record& record) {
  RowTexts texts{};
  texts[Place(InputQuantity::DipDirection)] = record.field(1);
  texts[Place(InputQuantity::TrueDip)] = record.field(2);
  return texts;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: table_breakdown table.csv\n");
    return 2;
  }
  std::ifstream file(argv[1], std::ios::binary);
  const std::string table((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const RowDialect dialect = Dialect();

  std::vector<InputValues> values;
  std::vector<double> dips;
  FactorMemo firstMemo;
  // An untimed pass that gathers what the formula and text stages work on, so that they can run
  // without reading. Rows that give no RowResult are left out, also from the row count printed.
  ReadRecords(table, [&](const Record& record) {
    const RowOutcome row = ComputeRow(TextsOf(record), dialect, firstMemo);
    if (const auto* result = std::get_if<RowResult>(&row)) {
      InputValues inputs{};
      inputs[Place(InputQuantity::VertScale)] = 1.0;
      inputs[Place(InputQuantity::SectionAzimuth)] = 30.0;
      inputs[Place(InputQuantity::DipDirection)] = result->direction;
      ReadField(record.field(2), false, inputs[Place(InputQuantity::TrueDip)]);
      values.push_back(inputs);
      dips.push_back(result->apparentDipValue);
    }
  });

  // Every stage adds to this and the exit status depends on it, which keeps the compiler from
  // dropping work whose results are otherwise unused.
  std::size_t sink = 0;
  const double reading =
      Best([&] { ReadRecords(table, [&](const Record& r) { sink += r.size(); }); });
  // Each stage with a memo of its own, which starts empty, as a run's does.
  const double rows = Best([&] {
    FactorMemo memo;
    ReadRecords(table,
                [&](const Record& r) { sink += ComputeRow(TextsOf(r), dialect, memo).index(); });
  });
  const double formula = Best([&] {
    FactorMemo memo;
    // The four names bind by position, so they must follow the order of the indices that Place
    // gives.
    for (const auto& [vertScale, sectionAzimuth, dipDirection, trueDip] : values) {
      const double angleDiff = AngleDiff(sectionAzimuth, dipDirection);
      const double dip =
          ApparentDipFromFactors(vertScale, memo.Cosine(angleDiff), memo.Tangent(trueDip));
      sink += static_cast<unsigned char>(ProfileSymbol(angleDiff, dip));
    }
  });
  const double text = Best([&] {
    // Kept outside the loop so that its storage is reused from row to row.
    std::string written;
    for (const double dip : dips) {
      written.clear();
      AppendDisplayText(dip, ".", written);
      sink += written.size();
    }
  });
  const double whole = Best([&] {
    std::istringstream in(table);
    std::ostringstream out;
    std::ostringstream errors;
    TableOptions options;
    options.sectionAzimuth = 30.0;
    RunTable(in, out, errors, options);
    sink += out.str().size();
  });

  const auto line = [&](const char* stage, double seconds) {
    std::printf("  %-34s %8.1f ms %5.1f%%\n", stage, seconds * 1e3, 100 * seconds / whole);
  };
  std::printf("where the time of %zu rows goes, each stage alone:\n", values.size());
  line("reading the records", reading);
  // The rows stage repeats the reading, the formula and the text, so what is left is the glue.
  // With reading 20, formula 15, text 10, rows 70 and whole 100 ms, this line gives 25 and the
  // rest of the run 30, and the five add up to 100. As the times come from separate runs, noise
  // can push a small difference below zero.
  line("fields to numbers, checks, glue", rows - reading - formula - text);
  line("the formula's functions", formula);
  line("the two-decimal text", text);
  line("writing, and the rest of the run", whole - rows);
  line("the whole run (no files)", whole);
  return sink == 0 ? 1 : 0;
}
