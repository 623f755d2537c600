#pragma once
// The powers of ten that the shortest digits of a double need, 10^-324 to
// 10^324, each as g·2^r with g an integer of 126 bits rounded up:
// g = floor(10^e / 2^r) + 1 and 2^125 <= g < 2^126. Rounding up keeps every
// product with g a little above the exact one, by less than the bits that
// the digits' rounding to odd leaves out. Worked out once, exactly, with
// long numbers of 32-bit limbs.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace quillomar::float_chars {

// GCC's and Clang's unsigned integer of 128 bits.
__extension__ typedef unsigned __int128 UInt128;

struct TenPower {
  UInt128 g;
  int r;
};

inline constexpr int kLeastTenExponent = -324;
inline constexpr int kGreatestTenExponent = 324;

using Limbs = std::vector<std::uint32_t>;  // least significant first

inline int BitLength(const Limbs& n) {
  for (std::size_t i = n.size(); i-- > 0;) {
    if (n[i] != 0) return static_cast<int>(32 * i) + 32 - __builtin_clz(n[i]);
  }
  return 0;
}

// floor(n / 2^shift) + 1 taken to 126 bits, and shift, for n × 2^scale.
inline TenPower TopBits(const Limbs& n, int scale) {
  const int shift = BitLength(n) - 126;
  const auto bitSet = [&n](int bit) {
    return (n[static_cast<std::size_t>(bit / 32)] >> (bit % 32) & 1) != 0;
  };
  UInt128 g = 0;
  for (int bit = shift + 125; bit >= shift; --bit)
    g = g << 1 | static_cast<unsigned>(bit >= 0 && bitSet(bit));
  return {g + 1, shift + scale};
}

inline std::vector<TenPower> WorkOutTenPowers() {
  std::vector<TenPower> powers(kGreatestTenExponent - kLeastTenExponent + 1);
  Limbs n{1};
  for (int e = 0; e <= kGreatestTenExponent; ++e) {
    powers[static_cast<std::size_t>(e - kLeastTenExponent)] = TopBits(n, 0);
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : n) {
      carry += std::uint64_t{limb} * 10;
      limb = static_cast<std::uint32_t>(carry);
      carry >>= 32;
    }
    if (carry != 0) n.push_back(static_cast<std::uint32_t>(carry));
  }
  // 10^-m as floor(2^scale / 10^m) × 2^-scale, with scale large enough that
  // the quotient keeps 126 bits at m = 324: 2^1216 / 10^m, divided by ten m
  // times, the floors composing to the floor of the whole.
  constexpr int scale = 1216;
  n.assign(scale / 32 + 1, 0);
  n.back() = 1;
  for (int m = 1; m <= -kLeastTenExponent; ++m) {
    std::uint64_t remainder = 0;
    for (std::size_t i = n.size(); i-- > 0;) {
      remainder = remainder << 32 | n[i];
      n[i] = static_cast<std::uint32_t>(remainder / 10);
      remainder %= 10;
    }
    powers[static_cast<std::size_t>(-m - kLeastTenExponent)] = TopBits(n, -scale);
  }
  return powers;
}

inline const TenPower& TenPowerOf(int e) {
  static const std::vector<TenPower> powers = WorkOutTenPowers();
  return powers[static_cast<std::size_t>(e - kLeastTenExponent)];
}

}  // namespace quillomar::float_chars
