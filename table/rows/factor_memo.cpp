#include "table/rows/factor_memo.h"

#include <cstring>

#include "calc/apparent_dip.h"

namespace quillomar {
namespace {

// The bits of a NaN, which no input in range has, for a slot not yet filled.
constexpr std::uint64_t kNoInput = 0x7FF8'0000'0000'0000;

}  // namespace

FactorMemo::FactorMemo()
    : cosines_(std::size_t{1} << kSlotBits, Slot{kNoInput, 0}),
      tangents_(std::size_t{1} << kSlotBits, Slot{kNoInput, 0}) {}

double FactorMemo::Kept(std::vector<Slot>& slots, double input, double (*compute)(double)) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &input, sizeof bits);
  // Fibonacci hashing: the product's top bits mix all of the input's, whose
  // low bits are much the same for decimal fractions.
  Slot& slot = slots[(bits * 0x9E37'79B9'7F4A'7C15) >> (64 - kSlotBits)];
  if (slot.input != bits) slot = {bits, compute(input)};
  return slot.factor;
}

double FactorMemo::Cosine(double angleDiff) { return Kept(cosines_, angleDiff, AngleDiffCosine); }

double FactorMemo::Tangent(double trueDip) { return Kept(tangents_, trueDip, DipTangent); }

}  // namespace quillomar
