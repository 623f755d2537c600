#include "table/rows/factor_memo.h"

namespace quillomar {
namespace {

// The bits of a NaN, which no input in range has, for a slot not yet filled.
constexpr std::uint64_t kNoInput = 0x7FF8'0000'0000'0000;

}  // namespace

FactorMemo::FactorMemo()
    : cosines_(180 * kSlotsPerDegree + 1, Slot{{kNoInput, kNoInput}, {0, 0}}),
      tangents_(90 * kSlotsPerDegree + 1, Slot{{kNoInput, kNoInput}, {0, 0}}) {}

double FactorMemo::Keep(Slot& slot, std::uint64_t bits, double input, double (*compute)(double)) {
  slot = {{bits, slot.inputs[0]}, {compute(input), slot.factors[0]}};
  return slot.factors[0];
}

}  // namespace quillomar
