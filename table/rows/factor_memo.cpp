#include "table/rows/factor_memo.h"

#include <utility>

namespace quillomar {
namespace {

// The bits of a NaN, which no input in range has, for a slot not yet filled.
constexpr std::uint64_t kNoInput = 0x7FF8'0000'0000'0000;

}  // namespace

FactorMemo::FactorMemo()
    : cosines_(180 * kSlotsPerDegree + 1, Slot{{kNoInput, 0}, {kNoInput, 0}}),
      tangents_(90 * kSlotsPerDegree + 1, Slot{{kNoInput, 0}, {kNoInput, 0}}) {}

double FactorMemo::Keep(Slot& slot, std::uint64_t bits, double input, double (*compute)(double)) {
  if (slot.before.input != bits) slot.before = {bits, compute(input)};
  std::swap(slot.last, slot.before);
  return slot.last.factor;
}

}  // namespace quillomar
