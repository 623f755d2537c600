#pragma once

#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace quillomar {

// `Function` of an argument, remembered for the last arguments seen on this
// thread, by a hash of their bits. The angles of a table of field readings
// are written to a tenth of a degree or coarser, so that a long table takes
// a few thousand distinct ones; each correctly rounded value, dearer than
// the rest of a row, is then computed once. A remembered value is the one
// computed for the same bits, so the results are the same either way.
template <double (*Function)(double)>
double Remembered(double argument) {
  // Each entry keeps the complement of its argument's bits, so that an
  // empty one, all zeros, stands for a NaN, which is never remembered.
  struct Entry {
    std::uint64_t complement = 0;
    double value = 0.0;
  };
  constexpr int kPlaceBits = 13;  // 8192 entries, 128 KiB
  thread_local std::array<Entry, std::size_t{1} << kPlaceBits> entries{};
  if (std::isnan(argument)) return Function(argument);
  const auto bits = std::bit_cast<std::uint64_t>(argument);
  // Fibonacci hashing: the product's top bits mix all of the argument's.
  Entry& entry = entries[(bits * 0x9e3779b97f4a7c15u) >> (64 - kPlaceBits)];
  if (entry.complement != ~bits) entry = {~bits, Function(argument)};
  return entry.value;
}

}  // namespace quillomar
