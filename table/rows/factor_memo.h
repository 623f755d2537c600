#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "calc/apparent_dip.h"

namespace quillomar {

// The formula's factors that each take one input, AngleDiffCosine and
// DipTangent, kept by their input for one run of a table: its readings are
// whole or one-decimal degrees, so the same angles come back row after row,
// and a factor kept is the very double the function gives, at a fraction of
// its cost. Each has a slot for every tenth of a degree of its range, which
// keeps the last two inputs nearest that tenth: two, as the angle between
// the section and the dip direction comes to a tenth by two ways, the
// difference itself or its complement to 360, which may differ in the last
// bit; so one-decimal readings never push one another out, and the memory is
// the same however long the table.
class FactorMemo {
 public:
  FactorMemo();

  // AngleDiffCosine, angleDiff 0 to 180 degrees.
  double Cosine(double angleDiff) { return Factor(cosines_, angleDiff, AngleDiffCosine); }
  // DipTangent, trueDip 0 to 90 degrees.
  double Tangent(double trueDip) { return Factor(tangents_, trueDip, DipTangent); }

 private:
  struct Slot {
    // The bits of the inputs, so that -0 and 0 are apart, the newer first.
    std::uint64_t inputs[2];
    double factors[2];
  };
  static constexpr std::size_t kSlotsPerDegree = 10;

  // Here, where every row's lookup is inlined; a factor not kept is
  // computed and kept by Keep.
  static double Factor(std::vector<Slot>& slots, double input, double (*compute)(double)) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &input, sizeof bits);
    // An input out of its range, or NaN, has no slot.
    const double tenths = input * kSlotsPerDegree + 0.5;
    if (!(tenths >= 0 && tenths < static_cast<double>(slots.size()))) return compute(input);
    Slot& slot = slots[static_cast<std::size_t>(tenths)];
    // Which of the two, chosen without a branch: a table's angles come in
    // no order, so a branch would guess wrong half the time.
    const std::size_t kept = slot.inputs[1] == bits ? 1 : 0;
    if (slot.inputs[kept] == bits) return slot.factors[kept];
    return Keep(slot, bits, input, compute);
  }
  static double Keep(Slot& slot, std::uint64_t bits, double input, double (*compute)(double));

  std::vector<Slot> cosines_;
  std::vector<Slot> tangents_;
};

}  // namespace quillomar
