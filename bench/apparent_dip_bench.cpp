// Measures ComputeApparentDipFromTexts, which the window runs on every
// change of a box, against the cos, tan and atan calls it cannot avoid, in
// the same run, and prints the ratio and the heap allocations per
// call.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <string>
#include <string_view>
#include <utility>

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
  quillomar::InputTexts texts;
  double angleDiff, trueDip, vertScale;  // the same, as numbers
};

constexpr std::array<Typed, 8> kTyped{{
    {{"1", "0", "60", "45"}, 60, 45, 1},
    {{"2", "135", "210", "30"}, 75, 30, 2},
    {{"1.5", "120", "300", "35"}, 180, 35, 1.5},
    {{"1", "10", "350", "45"}, 20, 45, 1},
    {{"5", "45.5", "90", "12.5"}, 44.5, 12.5, 5},
    {{"1", "270", "0", "60"}, 90, 60, 1},
    {{"10", "359.9", "0.1", "8"}, 0.2, 8, 10},
    {{"3", "200", "95", "72"}, 105, 72, 3},
}};

// Every row types into every box.
static_assert(std::ranges::all_of(kTyped, [](const Typed& typed) {
  return std::ranges::none_of(typed.texts, &std::string_view::empty);
}));

constexpr double kPi = static_cast<double>(3.1415927f);

// Each benchmark runs in two ways. Overlapped (argument 0): every call is
// free to start before the previous one has ended, as in a loop over many
// inputs. One at a time (argument 1): the next inputs are chosen through the
// last result, so each call waits for the one before, as in the window, where
// one keystroke brings one recalculation.
bool OneAtATime(const benchmark::State& state) { return state.range(0) != 0; }

// Zero, but only once `value` is known: an index offset that makes the next
// call wait for this one.
std::size_t ZeroAfter(double value) {
  std::uint64_t mask = 0;
  benchmark::DoNotOptimize(mask);
  return static_cast<std::size_t>(std::bit_cast<std::uint64_t>(value) & mask);
}

void ComputeApparentDipOnTypedInput(benchmark::State& state) {
  const bool oneAtATime = OneAtATime(state);
  std::size_t i = 0;
  const long before = allocations;
  for (auto _ : state) {
    const Typed& in = kTyped[i++ % kTyped.size()];
    const auto outcome = quillomar::ComputeApparentDipFromTexts(in.texts);
    benchmark::DoNotOptimize(outcome);
    if (oneAtATime) i += ZeroAfter(std::get<quillomar::DipResult>(outcome).apparentDip);
  }
  state.counters["allocs_per_call"] = benchmark::Counter(static_cast<double>(allocations - before),
                                                         benchmark::Counter::kAvgIterations);
}

void BareTrigonometry(benchmark::State& state) {
  const bool oneAtATime = OneAtATime(state);
  std::size_t i = 0;
  for (auto _ : state) {
    const Typed& in = kTyped[i++ % kTyped.size()];
    double angleDiff = in.angleDiff, trueDip = in.trueDip, vertScale = in.vertScale;
    benchmark::DoNotOptimize(angleDiff);
    benchmark::DoNotOptimize(trueDip);
    benchmark::DoNotOptimize(vertScale);
    const double c = std::cos(angleDiff * kPi / 180);
    const double t = std::tan(trueDip * kPi / 180);
    const double drawn = std::atan(vertScale * t * std::abs(c));
    benchmark::DoNotOptimize(drawn);
    if (oneAtATime) i += ZeroAfter(drawn);
  }
}

BENCHMARK(ComputeApparentDipOnTypedInput)->ArgName("one_at_a_time")->Arg(0)->Arg(1);
BENCHMARK(BareTrigonometry)->ArgName("one_at_a_time")->Arg(0)->Arg(1);

// Prints the usual table, then the ratio of the two benchmarks' times, run
// for run.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(OO_Tabular) {}  // plain text, for logs too

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) nanoseconds_[run.benchmark_name()] = run.GetAdjustedRealTime();
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    const std::pair<const char*, const char*> ways[] = {{"one_at_a_time:0", "overlapped"},
                                                        {"one_at_a_time:1", "one at a time"}};
    for (const auto& [suffix, way] : ways) {
      const double compute = nanoseconds_[std::string("ComputeApparentDipOnTypedInput/") + suffix];
      const double trig = nanoseconds_[std::string("BareTrigonometry/") + suffix];
      if (trig <= 0) continue;
      std::printf("%s: ComputeApparentDip %.1f ns, cos+tan+atan %.1f ns, ratio %.2f\n", way,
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
