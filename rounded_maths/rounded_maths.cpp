#include "rounded_maths/rounded_maths.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "rounded_maths/double_double.h"

namespace quillomar {
namespace {

// Each function is first evaluated quickly, which decides the rounding but
// for a few arguments in a thousand; those are evaluated again by longer
// series, to about 2^-100. Both ways are the same operations on every
// machine, so the bits are the same even if the quick way were ever to
// decide wrongly. The quick ways' error bounds, relative, with a margin:
// the sine and cosine are within 2^-62 (2^-63 the most seen over millions
// of arguments), the arc tangent within 2^-67 (2^-68.6 the most seen).
constexpr double kQuickSineError = 0x1p-60;
constexpr double kQuickAtanError = 0x1p-64;

// The quick value's rounding, when an error within `bound` cannot change it.
bool Decided(DoubleDouble value, double bound, double& rounded) {
  const double margin = bound * std::abs(value.hi);
  rounded = value.hi;
  return value.hi + (value.lo + margin) == value.hi && value.hi + (value.lo - margin) == value.hi;
}

constexpr DoubleDouble kPi{0x1.921fb54442d18p+1, 0x1.1a62633145c07p-53};
constexpr DoubleDouble kHalfPi{0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54};

// pi/2 in four parts, the first two of 33 bits, so that k times either is
// exact for |k| < 2^20: x - k pi/2 within 2^-155, 100 bits even for a
// double 2^-55 from a multiple of pi/2.
constexpr double kHalfPi1 = 0x1.921fb544p+0;
constexpr double kHalfPi2 = 0x1.0b4611a6p-34;
constexpr double kHalfPi3 = 0x1.3198a2e037073p-69;
constexpr double kHalfPi4 = 0x1.129024e088a68p-123;
constexpr double kLargestReduced = 0x1p20;

// A long series is summed until its terms fall below this share of the sum.
constexpr double kNegligible = 0x1p-110;

// The whole number nearest x, |x| < 2^51, the even one on a tie: adding
// 1.5 * 2^52 leaves no bits below the units.
constexpr double Nearest(double x) {
  constexpr double kShift = 0x1.8p52;
  return (x + kShift) - kShift;
}

// |x|, at compile time too, where std::abs is not constexpr in every C++20
// library: the tables below are computed by the compiler.
constexpr double Magnitude(double x) { return x < 0 ? -x : x; }

struct SineCosine {
  DoubleDouble sine;
  DoubleDouble cosine;
};

// sin r and cos r for |r| <= 1, by their Taylor series, to about 2^-100.
constexpr SineCosine SeriesSineCosine(DoubleDouble r) {
  const DoubleDouble square = r * r;
  DoubleDouble sine = r;
  DoubleDouble sineTerm = r;
  DoubleDouble cosine{1.0};
  DoubleDouble cosineTerm{1.0};
  for (double n = 1.0; Magnitude(cosineTerm.hi) > kNegligible; n += 2.0) {
    // Each term is the last times -r^2 / (n (n+1)), then over (n+1)(n+2).
    cosineTerm = -(cosineTerm * square) / (n * (n + 1.0));
    cosine = cosine + cosineTerm;
    sineTerm = -(sineTerm * square) / ((n + 1.0) * (n + 2.0));
    sine = sine + sineTerm;
  }
  return {sine, cosine};
}

// sin and cos of j/32, j = 0 to 26, which covers pi/4.
constexpr int kSteps = 32;
constexpr std::array<SineCosine, 27> kStepTable = [] {
  std::array<SineCosine, 27> steps{};
  for (std::size_t j = 0; j < steps.size(); ++j) {
    steps[j] = SeriesSineCosine(DoubleDouble{static_cast<double>(j) / kSteps});
  }
  return steps;
}();

// sin r and cos r for |r| <= pi/4 (and a little more), to about 2^-62: from
// the nearest step a = j/32, by sin(a + t) = sin a + cos a t + sin a (cos t
// - 1) + cos a (sin t - t), and cos alike. |cos a t| <= 1/64 is below sin a,
// or sin a is 0, and |sin a t| below cos a, so one quick sum takes each
// value's high parts exactly; the low parts, the last two terms among them,
// below 2^-12 of the value, are summed in double precision.
SineCosine QuickSineCosine(DoubleDouble r) {
  const bool negative = r.hi < 0.0;
  if (negative) r = -r;
  const double j = Nearest(r.hi * kSteps);
  const SineCosine& step = kStepTable[static_cast<std::size_t>(j)];
  // r.hi - a is exact, r.hi lying between a/2 and 2a (or a being 0); it is 0
  // or at least an ulp of r.hi, twice r.lo, so that adding r.lo is exact too.
  const DoubleDouble t = QuickSum(r.hi - j / kSteps, r.lo);
  const double square = t.hi * t.hi;
  const double sineLess =
      t.hi * square * (-1.0 / 6 + square * (1.0 / 120 + square * (-1.0 / 5040)));
  const double cosineLess =
      square * (-0.5 + square * (1.0 / 24 + square * (-1.0 / 720 + square * (1.0 / 40320))));
  const DoubleDouble& s = step.sine;
  const DoubleDouble& c = step.cosine;
  const DoubleDouble ct = ExactProduct(c.hi, t.hi);
  const DoubleDouble st = ExactProduct(s.hi, t.hi);
  const DoubleDouble sineHigh = QuickSum(s.hi, ct.hi);
  const DoubleDouble cosineHigh = QuickSum(c.hi, -st.hi);
  const double sineLow = sineHigh.lo + (s.lo + (ct.lo + (c.lo * t.hi + c.hi * t.lo)) +
                                        (s.hi * cosineLess + c.hi * sineLess));
  const double cosineLow = cosineHigh.lo + (c.lo - (st.lo + (s.lo * t.hi + s.hi * t.lo)) +
                                            (c.hi * cosineLess - s.hi * sineLess));
  const DoubleDouble sine = QuickSum(sineHigh.hi, sineLow);
  return {negative ? -sine : sine, QuickSum(cosineHigh.hi, cosineLow)};
}

// sin x and cos x for |x| < 2^20: x less the nearest multiple k of pi/2,
// then the quadrant k mod 4.
SineCosine ReducedSineCosine(double x, bool accurate) {
  constexpr double kTwoOverPi = 0x1.45f306dc9c883p-1;
  const double k = Nearest(x * kTwoOverPi);
  if (k == 0.0) return (accurate ? SeriesSineCosine : QuickSineCosine)(DoubleDouble{x});
  // Exact: k pi/2 is within pi/4 of x, and a multiple of 2^-32 as x is
  // from 1/2 up.
  const double first = x - k * kHalfPi1;
  const DoubleDouble r =
      ExactSum(first, -(k * kHalfPi2)) - ExactProduct(k, kHalfPi3) - DoubleDouble{k * kHalfPi4};
  const SineCosine s = accurate ? SeriesSineCosine(r) : QuickSineCosine(r);
  switch (static_cast<long>(k) & 3) {  // k mod 4, for k < 0 too
    case 0: return {s.sine, s.cosine};
    case 1: return {s.cosine, -s.sine};
    case 2: return {-s.sine, -s.cosine};
    default: return {-s.cosine, s.sine};
  }
}

bool Reducible(double x) { return std::abs(x) < kLargestReduced; }

// atan(k/16), k = 0 to 16.
constexpr std::array<DoubleDouble, 17> kAtanSixteenths = {{
    {0x0.0p+0, 0x0.0p+0},
    {0x1.ff55bb72cfdeap-5, -0x1.c934d86d23f1dp-60},
    {0x1.fd5ba9aac2f6ep-4, -0x1.cd37686760c17p-59},
    {0x1.7b97b4bce5b02p-3, 0x1.347b0b4f881cap-58},
    {0x1.f5b75f92c80ddp-3, 0x1.8ab6e3cf7afbdp-57},
    {0x1.362773707ebccp-2, -0x1.963a544b672d8p-57},
    {0x1.6f61941e4def1p-2, -0x1.c63aae6f6e918p-56},
    {0x1.a64eec3cc23fdp-2, -0x1.24dec1b50b7ffp-56},
    {0x1.dac670561bb4fp-2, 0x1.a2b7f222f65e2p-56},
    {0x1.0657e94db30d0p-1, -0x1.d5b495f6349e6p-56},
    {0x1.1e00babdefeb4p-1, -0x1.928df287a668fp-58},
    {0x1.345f01cce37bbp-1, 0x1.1021137c71102p-55},
    {0x1.4978fa3269ee1p-1, 0x1.2419a87f2a458p-56},
    {0x1.5d58987169b18p-1, 0x1.0028e4bc5e7cap-57},
    {0x1.700a7c5784634p-1, -0x1.8c34d25aadef6p-56},
    {0x1.819d0b7158a4dp-1, -0x1.bf76229d3b917p-56},
    {0x1.921fb54442d18p-1, 0x1.1a62633145c07p-55},
}};

// atan a for 0 <= a <= 1, to about 2^-100: atan(c) of the nearest c = k/16,
// plus atan u, u = (a - c) / (1 + a c), |u| <= 1/32, by its series until
// negligible.
constexpr DoubleDouble AccurateAtanOfFraction(DoubleDouble a) {
  const double k = Nearest(a.hi * 16.0);
  const double c = k / 16.0;
  const DoubleDouble u = (a - DoubleDouble{c}) / (DoubleDouble{1.0} + a * DoubleDouble{c});
  const DoubleDouble square = u * u;
  DoubleDouble sum = u;
  DoubleDouble power = u;
  for (double n = 3.0; Magnitude(power.hi) > kNegligible * Magnitude(u.hi); n += 2.0) {
    power = -(power * square);
    sum = sum + power / n;
  }
  return kAtanSixteenths[static_cast<std::size_t>(k)] + sum;
}

// The arc tangent about c = k/256, k = 0 to 256, as a series in t = a - c:
// atan(c + t) = arg((1 + ic)(1 + tz)) = atan c + Im log(1 + tz), z = 1/(c - i),
// whose terms are (-1)^(n+1) Im(z^n) t^n / n, |z| <= 1.
constexpr int kAtanSteps = 256;
constexpr std::size_t kAtanTerms = 8;  // |t| <= 1/512: the ninth is below 2^-80
static_assert(kAtanTerms == 8, "QuickAtanOfFraction sums the factors of t^2 to t^8");
struct AtanStep {
  DoubleDouble atan;                          // atan c, to about 2^-100
  DoubleDouble complement;                    // pi/2 - atan c, the same
  DoubleDouble slope;                         // Im z = 1 / (1 + c^2), the first term's factor
  std::array<double, kAtanTerms - 1> higher;  // the factors of t^2 to t^8, about c
};

constexpr std::array<AtanStep, kAtanSteps + 1> kAtanStepTable = [] {
  std::array<AtanStep, kAtanSteps + 1> steps{};
  for (std::size_t k = 0; k < steps.size(); ++k) {
    const double c = static_cast<double>(k) / kAtanSteps;
    const double square = 1.0 + c * c;  // exact: c has 9 bits at most
    AtanStep& step = steps[k];
    step.atan = AccurateAtanOfFraction(DoubleDouble{c});
    step.complement = kHalfPi - step.atan;
    step.slope = DoubleDouble{1.0} / square;
    // z = (c + i) / (1 + c^2), its powers in double precision.
    const double real = c / square;
    const double imaginary = 1.0 / square;
    double powerReal = real;
    double powerImaginary = imaginary;
    for (std::size_t n = 2; n <= kAtanTerms; ++n) {
      const double nextReal = powerReal * real - powerImaginary * imaginary;
      powerImaginary = powerReal * imaginary + powerImaginary * real;
      powerReal = nextReal;
      step.higher[n - 2] = (n % 2 == 0 ? -powerImaginary : powerImaginary) / static_cast<double>(n);
    }
  }
  return steps;
}();

// atan a for 0 <= a <= 1, or where `complement` pi/2 - atan a, to about
// 2^-67: the first term of the series in double-double, the others, below
// 2^-18 of the value, in double precision, paired (Estrin's way) so that
// their products do not wait on one another in a chain of seven.
DoubleDouble QuickAtanOfFraction(DoubleDouble a, bool complement = false) {
  const double k = Nearest(a.hi * kAtanSteps);
  const AtanStep& step = kAtanStepTable[static_cast<std::size_t>(k)];
  // a.hi - c is exact, a.hi lying between c/2 and 2c (or c being 0); it is 0
  // or at least an ulp of a.hi, twice a.lo, so that adding a.lo is exact too.
  const DoubleDouble t = QuickSum(a.hi - k / kAtanSteps, a.lo);
  const auto& h = step.higher;  // the factors of t^2 to t^8
  const double t2 = t.hi * t.hi;
  const double t4 = t2 * t2;
  const double rest = t2 * ((h[0] + h[1] * t.hi) + t2 * (h[2] + h[3] * t.hi) +
                            t4 * ((h[4] + h[5] * t.hi) + t2 * h[6]));
  // atan c + slope t + rest, or pi/2 - atan c less the others: |slope t| <=
  // 1/512 is below atan c, or atan c is 0, and below pi/2 - atan c, so one
  // quick sum takes the high parts exactly; the low parts, below 2^-17 of
  // the value, are summed in double precision.
  const DoubleDouble& base = complement ? step.complement : step.atan;
  const double sign = complement ? -1.0 : 1.0;
  const DoubleDouble product = ExactProduct(step.slope.hi, t.hi);
  const DoubleDouble high = QuickSum(base.hi, sign * product.hi);
  const double low =
      high.lo +
      (base.lo + sign * ((product.lo + (step.slope.lo * t.hi + step.slope.hi * t.lo)) + rest));
  return QuickSum(high.hi, low);
}

DoubleDouble AtanOfFraction(DoubleDouble a, bool accurate) {
  return accurate ? AccurateAtanOfFraction(a) : QuickAtanOfFraction(a);
}

// atan of |y| / |x| for finite, nonzero y and x, between 0 and pi/2.
DoubleDouble AtanOfRatio(double y, double x, bool accurate) {
  // Beyond 2^960, both scaled by a power of two to 1 at most, exactly but
  // for a ratio below 2^-1022, so that the exact products of the division
  // cannot overflow.
  double a = std::abs(y);
  double b = std::abs(x);
  if (std::max(a, b) > 0x1p960) {
    int exponent = 0;
    std::frexp(std::max(a, b), &exponent);
    a = std::ldexp(a, -exponent);
    b = std::ldexp(b, -exponent);
  }
  if (a <= b) return AtanOfFraction(DoubleDouble{a} / b, accurate);
  return kHalfPi - AtanOfFraction(DoubleDouble{b} / a, accurate);
}

// `evaluate(false)`, within `bound`, if it decides the rounding, else
// `evaluate(true)`.
template <typename Evaluate>
double Rounded(double bound, Evaluate evaluate) {
  double rounded = 0.0;
  if (Decided(evaluate(false), bound, rounded)) return rounded;
  return evaluate(true).hi;
}

}  // namespace

// Zeros keep their sign; beyond 2^20 radians and for infinities and NaN, the
// C library's.
double RoundedSin(double radians) {
  if (radians == 0.0 || !Reducible(radians)) return std::sin(radians);
  return Rounded(kQuickSineError,
                 [=](bool accurate) { return ReducedSineCosine(radians, accurate).sine; });
}

double RoundedCos(double radians) {
  if (!Reducible(radians)) return std::cos(radians);
  return Rounded(kQuickSineError,
                 [=](bool accurate) { return ReducedSineCosine(radians, accurate).cosine; });
}

double RoundedTan(double radians) {
  if (radians == 0.0 || !Reducible(radians)) return std::tan(radians);
  return Rounded(kQuickSineError, [=](bool accurate) {
    const SineCosine s = ReducedSineCosine(radians, accurate);
    return s.sine / s.cosine;
  });
}

double RoundedAtan(double x) {
  if (std::isnan(x) || x == 0.0) return x;
  if (std::isinf(x)) return std::copysign(kHalfPi.hi, x);
  // Up to 1, the ratio is x itself, which AtanOfRatio's division would give
  // exactly.
  const double magnitude = std::abs(x);
  const auto evaluate = [=](bool accurate) {
    if (magnitude <= 1.0) return AtanOfFraction(DoubleDouble{magnitude}, accurate);
    // Beyond 1, pi/2 less the arc tangent of the reciprocal, which the quick
    // way takes with one division and from a table of the complements; beyond
    // 2^960, where the exact products would overflow, AtanOfRatio scales the
    // two first.
    if (!accurate && magnitude <= 0x1p960) {
      return QuickAtanOfFraction(Reciprocal(magnitude), true);
    }
    return AtanOfRatio(x, 1.0, accurate);
  };
  return std::copysign(Rounded(kQuickAtanError, evaluate), x);
}

double RoundedAtan2(double y, double x) {
  // Zeros and infinities give exact angles or pi's multiples, the same in
  // every C library; NaN gives NaN.
  if (!std::isfinite(y) || !std::isfinite(x) || y == 0.0 || x == 0.0) return std::atan2(y, x);
  const double angle = Rounded(kQuickAtanError, [=](bool accurate) {
    const DoubleDouble ratio = AtanOfRatio(y, x, accurate);
    return x < 0.0 ? kPi - ratio : ratio;
  });
  return std::copysign(angle, y);
}

double RoundedHypot(double x, double y) {
  if (!std::isfinite(x) || !std::isfinite(y) || x == 0.0 || y == 0.0) return std::hypot(x, y);
  // Scaled by a power of two to near 1, exactly, so that the squares neither
  // overflow nor underflow.
  int exponent = 0;
  std::frexp(std::max(std::abs(x), std::abs(y)), &exponent);
  const double a = std::ldexp(x, -exponent);
  const double b = std::ldexp(y, -exponent);
  const DoubleDouble root = Sqrt(ExactProduct(a, a) + ExactProduct(b, b));
  return std::ldexp(root.hi, exponent);
}

}  // namespace quillomar
