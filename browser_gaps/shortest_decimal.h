#pragma once
// The shortest decimal that reads back as a double, and of those the nearest
// (ties to an even last digit), by the method of Giulietti's Schubfach: the
// double's rounding interval is scaled by a power of ten chosen so that it
// holds one or two integers, at most one of them a multiple of ten, and the
// scaling is done in 64 bits with the product rounded to odd, which keeps
// every comparison with an integer exact.
#include <cstdint>
#include <cstring>

#include "browser_gaps/ten_powers.h"

namespace quillomar::float_chars {

// value = digits × 10^exponent, with no zeros at the end of digits.
struct Decimal {
  std::uint64_t digits;
  int exponent;
};

// floor(q · log10(2)) for |q| <= 2620, and floor(log10(3/4 · 2^q)) for the
// exponents of a double: fixed-point logarithms, the second with its
// offset log10(3/4).
inline int FloorLog10Pow2(int q) { return (q * 78913) >> 18; }
inline int FloorLog10ThreeQuartersPow2(int q) {
  return static_cast<int>((q * std::int64_t{661971961083} - std::int64_t{274743187321}) >> 41);
}

// g · scaled / 2^127 rounded down, with its last bit set where the fraction
// is not zero: the rounding to odd. Only the fraction's 63 bits above 2^-64
// count: g's rounding up adds less than 2^-64 to an exact product (scaled
// is below 2^63), and the fraction of an inexact one is never that small.
inline std::uint64_t RoundToOdd(UInt128 g, std::uint64_t scaled) {
  const UInt128 low = static_cast<std::uint64_t>(g) * static_cast<UInt128>(scaled);
  const UInt128 high =
      static_cast<std::uint64_t>(g >> 64) * static_cast<UInt128>(scaled) + (low >> 64);
  const bool dropped = (high & ((std::uint64_t{1} << 63) - 1)) != 0;
  return static_cast<std::uint64_t>(high >> 63) | static_cast<std::uint64_t>(dropped);
}

inline Decimal WithoutTrailingZeros(std::uint64_t digits, int exponent) {
  while (digits % 10 == 0) {
    digits /= 10;
    ++exponent;
  }
  return {digits, exponent};
}

// A finite double's magnitude as c × 2^q, c below 2^53.
struct Binary {
  std::uint64_t c;
  int q;
  bool powerOfTwo;  // of a normal double's, fraction bits all zero
};

inline Binary BinaryOf(double value) {
  std::uint64_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  const int biased = static_cast<int>(bits >> 52 & 0x7FF);
  if (biased == 0) return {fraction, -1074, false};
  return {fraction | std::uint64_t{1} << 52, biased - 1075, fraction == 0};
}

// `value` finite and not zero; its sign is ignored.
inline Decimal ShortestDecimal(double value) {
  const auto [c, q, powerOfTwo] = BinaryOf(value);
  // At a power of two the doubles below are twice as close as those above,
  // so the interval reaches a quarter of 2^q below and a half above; but not
  // at the least normal power, whose neighbour below is as close as above.
  const bool closerBelow = powerOfTwo && q > -1074;
  // The interval's ends and middle in units of 2^(q-2).
  const std::uint64_t middle = c << 2;
  const std::uint64_t upper = middle + 2;
  const std::uint64_t lower = closerBelow ? middle - 1 : middle - 2;
  // An odd c's interval leaves out its ends: a tie reads back as the even.
  const std::uint64_t open = c & 1;
  // 10^k <= the interval's width < 10^(k+1).
  const int k = closerBelow ? FloorLog10ThreeQuartersPow2(q) : FloorLog10Pow2(q);
  const TenPower& power = TenPowerOf(-k);
  const int shift = q + power.r + 127;
  // Four times the interval's ends and middle over 10^k.
  const std::uint64_t vb = RoundToOdd(power.g, middle << shift);
  const std::uint64_t vbl = RoundToOdd(power.g, lower << shift);
  const std::uint64_t vbr = RoundToOdd(power.g, upper << shift);
  const std::uint64_t s = vb >> 2;
  if (s >= 10) {
    // One digit fewer: the multiple of ten in the interval, if there is one.
    const std::uint64_t below = s / 10 * 10;
    const std::uint64_t above = below + 10;
    const bool belowIn = vbl + open <= below << 2;
    const bool aboveIn = (above << 2) + open <= vbr;
    if (belowIn != aboveIn) return WithoutTrailingZeros(belowIn ? below : above, k);
  }
  const std::uint64_t t = s + 1;
  const bool sIn = vbl + open <= s << 2;
  const bool tIn = (t << 2) + open <= vbr;
  if (sIn != tIn) return WithoutTrailingZeros(sIn ? s : t, k);
  // Both are in: the nearer, or the even on a tie.
  const std::uint64_t twiceMidway = (s + t) << 1;
  const bool takeS = vb < twiceMidway || (vb == twiceMidway && s % 2 == 0);
  return WithoutTrailingZeros(takeS ? s : t, k);
}

}  // namespace quillomar::float_chars
