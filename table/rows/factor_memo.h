#pragma once

#include <cstdint>
#include <vector>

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

  double Cosine(double angleDiff);  // AngleDiffCosine, angleDiff 0 to 180 degrees
  double Tangent(double trueDip);   // DipTangent, trueDip 0 to 90 degrees

 private:
  struct Kept {
    std::uint64_t input;  // the bits of the input, so that -0 and 0 are apart
    double factor;
  };
  struct Slot {
    Kept last;
    Kept before;
  };
  static double Factor(std::vector<Slot>& slots, double input, double (*compute)(double));

  std::vector<Slot> cosines_;
  std::vector<Slot> tangents_;
};

}  // namespace quillomar
