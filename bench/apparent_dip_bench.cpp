// Measures ComputeApparentDip against the cos, tan and atan calls it cannot
// avoid, in the same run, and prints the ratio and the heap allocations per
// call.

#include <benchmark/benchmark.h>

#include <array>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <string>
#include <string_view>

#include "calc/apparent_dip.h"

namespace {

std::atomic<long> allocations{0};

}  // namespace

void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

// What users type: factor, section azimuth, dip direction, true dip.
struct Typed {
  std::string_view text1, text2, text3, text4;
  double angleDiff, trueDip, vertScale;  // the same, as numbers
};

constexpr std::array<Typed, 8> kTyped{{
    {"1", "0", "60", "45", 60, 45, 1},
    {"2", "135", "210", "30", 75, 30, 2},
    {"1.5", "120", "300", "35", 180, 35, 1.5},
    {"1", "10", "350", "45", 20, 45, 1},
    {"5", "45.5", "90", "12.5", 44.5, 12.5, 5},
    {"1", "270", "0", "60", 90, 60, 1},
    {"10", "359.9", "0.1", "8", 0.2, 8, 10},
    {"3", "200", "95", "72", 105, 72, 3},
}};

constexpr double kPi = static_cast<double>(3.1415927f);

void ComputeApparentDipOnTypedInput(benchmark::State& state) {
  std::size_t i = 0;
  const long before = allocations;
  for (auto _ : state) {
    const Typed& in = kTyped[i++ % kTyped.size()];
    benchmark::DoNotOptimize(quillomar::ComputeApparentDip(in.text1, in.text2, in.text3, in.text4));
  }
  state.counters["allocs_per_call"] = benchmark::Counter(static_cast<double>(allocations - before),
                                                         benchmark::Counter::kAvgIterations);
}

void BareTrigonometry(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    const Typed& in = kTyped[i++ % kTyped.size()];
    double angleDiff = in.angleDiff, trueDip = in.trueDip, vertScale = in.vertScale;
    benchmark::DoNotOptimize(angleDiff);
    benchmark::DoNotOptimize(trueDip);
    benchmark::DoNotOptimize(vertScale);
    const double c = std::cos(angleDiff * kPi / 180);
    const double t = std::tan(trueDip * kPi / 180);
    benchmark::DoNotOptimize(std::atan(vertScale * t * std::abs(c)));
  }
}

BENCHMARK(ComputeApparentDipOnTypedInput);
BENCHMARK(BareTrigonometry);

// Prints the usual table, then the ratio of the two benchmarks' times.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) nanoseconds_[run.benchmark_name()] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    const double compute = nanoseconds_["ComputeApparentDipOnTypedInput"];
    const double trig = nanoseconds_["BareTrigonometry"];
    if (trig > 0) {
      std::printf(
          "ComputeApparentDip %.1f ns, cos+tan+atan %.1f ns: ratio %.2f (target at most 2)\n",
          compute, trig, compute / trig);
    }
  }

 private:
  std::map<std::string, double> nanoseconds_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
}
