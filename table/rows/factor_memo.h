#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quillomar {

// The formula's factors that each take one input, AngleDiffCosine and
// DipTangent, kept by their input for one run of a table: its readings are
// whole or one-decimal degrees, so the same angles come back row after row,
// and a factor kept is the very double the function gives, at a fraction of
// its cost. Each kind has a fixed number of slots, an input's slot keeping
// the last input that fell in it, so the memory stays the same however long
// the table.
class FactorMemo {
 public:
  FactorMemo();

  double Cosine(double angleDiff);  // AngleDiffCosine
  double Tangent(double trueDip);   // DipTangent

 private:
  struct Slot {
    std::uint64_t input;  // the bits of the input, so that -0 and 0 are apart
    double factor;
  };
  static constexpr int kSlotBits = 12;
  static double Kept(std::vector<Slot>& slots, double input, double (*compute)(double));

  std::vector<Slot> cosines_;
  std::vector<Slot> tangents_;
};

}  // namespace quillomar
