#pragma once
// A number carried as the unevaluated sum of two doubles, hi + lo, with lo
// no more than half an ulp of hi: about 106 bits, from the four operations
// of IEEE 754 alone, which round the same on every machine. Built without
// fused multiply-add contraction, which would break the exact products.

#include <cmath>

namespace quillomar {

struct DoubleDouble {
  double hi = 0.0;
  double lo = 0.0;
};

// a + b exactly, when |a| >= |b| or a is 0.
constexpr DoubleDouble QuickSum(double a, double b) {
  const double sum = a + b;
  return {sum, b - (sum - a)};
}

// a + b exactly.
constexpr DoubleDouble ExactSum(double a, double b) {
  const double sum = a + b;
  const double bPart = sum - a;
  return {sum, (a - (sum - bPart)) + (b - bPart)};
}

// a * b exactly (Dekker's product, each factor split into two halves of 26
// bits), for factors below 2^995.
constexpr DoubleDouble ExactProduct(double a, double b) {
  constexpr double kSplitter = 134217729.0;  // 2^27 + 1
  const double aScaled = kSplitter * a;
  const double aHigh = aScaled - (aScaled - a);
  const double aLow = a - aHigh;
  const double bScaled = kSplitter * b;
  const double bHigh = bScaled - (bScaled - b);
  const double bLow = b - bHigh;
  const double product = a * b;
  return {product, ((aHigh * bHigh - product) + aHigh * bLow + aLow * bHigh) + aLow * bLow};
}

constexpr DoubleDouble operator-(DoubleDouble x) { return {-x.hi, -x.lo}; }

constexpr DoubleDouble operator+(DoubleDouble x, DoubleDouble y) {
  const DoubleDouble high = ExactSum(x.hi, y.hi);
  const DoubleDouble low = ExactSum(x.lo, y.lo);
  const DoubleDouble first = QuickSum(high.hi, high.lo + low.hi);
  return QuickSum(first.hi, first.lo + low.lo);
}

constexpr DoubleDouble operator-(DoubleDouble x, DoubleDouble y) { return x + -y; }

constexpr DoubleDouble operator*(DoubleDouble x, DoubleDouble y) {
  const DoubleDouble product = ExactProduct(x.hi, y.hi);
  return QuickSum(product.hi, product.lo + (x.hi * y.lo + x.lo * y.hi));
}

constexpr DoubleDouble operator/(DoubleDouble x, double d) {
  const double quotient = x.hi / d;
  const DoubleDouble back = ExactProduct(quotient, d);
  return QuickSum(quotient, (((x.hi - back.hi) - back.lo) + x.lo) / d);
}

// The double quotient, then the remainder over y's high part: to about
// 2^-104 of the quotient.
constexpr DoubleDouble operator/(DoubleDouble x, DoubleDouble y) {
  const double quotient = x.hi / y.hi;
  const DoubleDouble back = ExactProduct(quotient, y.hi);
  return QuickSum(quotient, ((((x.hi - back.hi) - back.lo) + x.lo) - quotient * y.lo) / y.hi);
}

// 1 / d, to about 2^-105, for |d| from 1 to 2^995: the double quotient,
// then the remainder 1 - quotient d, which is exact, times the quotient
// rather than over d, which saves a division.
constexpr DoubleDouble Reciprocal(double d) {
  const double quotient = 1.0 / d;
  const DoubleDouble back = ExactProduct(quotient, d);
  return QuickSum(quotient, ((1.0 - back.hi) - back.lo) * quotient);
}

// The square root of x >= 0, one Newton step from the double one.
inline DoubleDouble Sqrt(DoubleDouble x) {
  if (x.hi <= 0.0) return {std::sqrt(x.hi)};
  const double root = std::sqrt(x.hi);
  const DoubleDouble square = ExactProduct(root, root);
  return QuickSum(root, (((x.hi - square.hi) - square.lo) + x.lo) / (2.0 * root));
}

}  // namespace quillomar
