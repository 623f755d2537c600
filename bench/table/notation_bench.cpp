// Measures the readers of the field books' notations against ReadField, the
// reader of a plain number that a table uses today, in the same run: on plain
// fields, where a reader must cost about what ReadField costs, and on fields
// in each notation. Prints each reader's time per field and its ratio to
// ReadField's on the plain fields.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "table/rows/angle_notation.h"
#include "table/rows/attitude_notation.h"
#include "table/rows/bearing_notation.h"
#include "table/rows/dip_quadrant.h"
#include "table/rows/field_reading.h"

namespace {

using Fields = std::array<std::string_view, 8>;

// Fields as a table of generated or typed readings holds them.
constexpr Fields kPlain{"135.5", "45", "26.5", "359.9", "0.1", "72", "210.25", "8"};
constexpr Fields kDegreesMinutes{"45°30′", "135°15'", "26°30′20″", "8°05′",
                                 "72°59'", "210°",    "0°30′",     "89°59′59″"};
constexpr Fields kBearings{"N45E", "S30W", "N30W", "S45E", "N 12.5 E", "E", "S89°30′W", "n5e"};
constexpr Fields kAttitudes{"135∠45",  "210/30", "300∠35", "350 ∠ 45",
                            "90/12.5", "0∠60",   "0.1/8",  "95°∠72°"};

template <typename Read>
void ReadEach(benchmark::State& state, const Fields& fields, Read read) {
  std::size_t i = 0;
  for (auto _ : state) {
    std::string_view field = fields[i++ % fields.size()];
    benchmark::DoNotOptimize(field);
    auto outcome = read(field);
    benchmark::DoNotOptimize(outcome);
  }
}

double ReadFieldAlone(std::string_view field) {
  double value = 0;
  quillomar::ReadField(field, false, value);
  return value;
}
auto ReadAngle(std::string_view field) { return quillomar::ReadAngle(field, false); }
auto ReadDirection(std::string_view field) { return quillomar::ReadDirection(field, false); }
auto ReadDip(std::string_view field) { return quillomar::ReadDip(field, false); }
auto ReadAttitude(std::string_view field) { return quillomar::ReadAttitude(field, false); }

void ReadFieldOnPlainFields(benchmark::State& state) { ReadEach(state, kPlain, ReadFieldAlone); }
void ReadAngleOnPlainFields(benchmark::State& state) { ReadEach(state, kPlain, ReadAngle); }
void ReadDirectionOnPlainFields(benchmark::State& state) { ReadEach(state, kPlain, ReadDirection); }
void ReadDipOnPlainFields(benchmark::State& state) { ReadEach(state, kPlain, ReadDip); }
void ReadAngleOnDegreesMinutes(benchmark::State& state) {
  ReadEach(state, kDegreesMinutes, ReadAngle);
}
void ReadDirectionOnBearings(benchmark::State& state) { ReadEach(state, kBearings, ReadDirection); }
void ReadAttitudeOnAttitudes(benchmark::State& state) { ReadEach(state, kAttitudes, ReadAttitude); }

constexpr const char* kReference = "ReadFieldOnPlainFields";

BENCHMARK(ReadFieldOnPlainFields);
BENCHMARK(ReadAngleOnPlainFields);
BENCHMARK(ReadDirectionOnPlainFields);
BENCHMARK(ReadDipOnPlainFields);
BENCHMARK(ReadAngleOnDegreesMinutes);
BENCHMARK(ReadDirectionOnBearings);
BENCHMARK(ReadAttitudeOnAttitudes);

// Prints the usual table, then each benchmark's time against ReadField's on
// plain fields.
class AgainstReadField : public benchmark::ConsoleReporter {
 public:
  AgainstReadField() : ConsoleReporter(OO_Tabular) {}  // plain text, for logs too

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      names_.push_back(run.benchmark_name());
      nanoseconds_[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    const double reference = nanoseconds_[kReference];
    if (reference <= 0) return;
    for (const std::string& name : names_) {
      std::printf("%-28s %6.1f ns a field, %5.2f x ReadField on plain fields\n", name.c_str(),
                  nanoseconds_[name], nanoseconds_[name] / reference);
    }
  }

 private:
  std::vector<std::string> names_;
  std::map<std::string, double> nanoseconds_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  AgainstReadField reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
}
