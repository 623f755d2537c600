#include "table/rows/factor_memo.h"

#include <cstddef>
#include <cstring>
#include <utility>

#include "calc/apparent_dip.h"

namespace quillomar {
namespace {

// The bits of a NaN, which no input in range has, for a slot not yet filled.
constexpr std::uint64_t kNoInput = 0x7FF8'0000'0000'0000;

constexpr std::size_t kSlotsPerDegree = 10;

}  // namespace

FactorMemo::FactorMemo()
    : cosines_(180 * kSlotsPerDegree + 1, Slot{{kNoInput, 0}, {kNoInput, 0}}),
      tangents_(90 * kSlotsPerDegree + 1, Slot{{kNoInput, 0}, {kNoInput, 0}}) {}

double FactorMemo::Factor(std::vector<Slot>& slots, double input, double (*compute)(double)) {
  // An input out of its range, or NaN, has no slot.
  const double tenths = input * kSlotsPerDegree + 0.5;
  if (!(tenths >= 0 && tenths < static_cast<double>(slots.size()))) return compute(input);
  std::uint64_t bits = 0;
  std::memcpy(&bits, &input, sizeof bits);
  Slot& slot = slots[static_cast<std::size_t>(tenths)];
  if (slot.last.input == bits) return slot.last.factor;
  if (slot.before.input != bits) slot.before = {bits, compute(input)};
  std::swap(slot.last, slot.before);
  return slot.last.factor;
}

double FactorMemo::Cosine(double angleDiff) { return Factor(cosines_, angleDiff, AngleDiffCosine); }

double FactorMemo::Tangent(double trueDip) { return Factor(tangents_, trueDip, DipTangent); }

}  // namespace quillomar
