// The correctly rounded functions give the double nearest the exact value
// (found with 200-bit arithmetic), also where the C libraries do not: each
// argument below is one that glibc's function, musl's (the browser build's)
// or both round the wrong way; glibc's sine of the third depends on whether
// the processor has fused multiply-add.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include "rounded_maths/rounded_maths.h"

namespace {

using quillomar::RoundedAtan;
using quillomar::RoundedAtan2;
using quillomar::RoundedCos;
using quillomar::RoundedHypot;
using quillomar::RoundedSin;
using quillomar::RoundedTan;

struct OfOne {
  double (*function)(double);
  double x;
  double nearest;
};

struct OfTwo {
  double (*function)(double, double);
  double x;
  double y;
  double nearest;
};

constexpr double kInfinity = std::numeric_limits<double>::infinity();

TEST(RoundedMaths, GivesTheNearestDoubleWhereTheCLibrariesMiss) {
  const OfOne ofOne[] = {
      {RoundedSin, 0x1.21877845a0bfcp-4, 0x1.2149c32ca16f7p-4},
      {RoundedSin, 0x1.1b73e041a3616p-3, 0x1.1a8c6d7126c2fp-3},
      {RoundedSin, 0x1.5612c7efa81d7p-3, 0x1.547c2b20dadb3p-3},
      {RoundedCos, 0x1.6e05a695f8191p-4, 0x1.fdf504f837b47p-1},
      {RoundedCos, 0x1.1a05da9b0d695p-1, 0x1.b445791d623bbp-1},
      {RoundedCos, 0x1.8681c75ac051cp-1, 0x1.7228bfef87325p-1},
      {RoundedTan, 0x1.4320fd1065061p-6, 0x1.432bb72595cf8p-6},
      {RoundedTan, 0x1.5a015779c487ap-4, 0x1.5ad4a2e10d04fp-4},
      {RoundedTan, 0x1.c9b4d0f048de5p-2, 0x1.ead69eda4acb3p-2},
      {RoundedAtan, 0x1.189374bc6a7f0p-2, 0x1.11dad1093a0d5p-2},
      {RoundedAtan, 0x1.c0ebedfa43fe6p-5, 0x1.c0791896ef6a0p-5},
  };
  for (const OfOne& c : ofOne) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(c.function(c.x), c.nearest);
  }
  const OfTwo ofTwo[] = {
      {RoundedAtan2, -0x1.d21ffffffffffp+10, -0x1.b5c999999999ap+10, -0x1.2994d8a5e2f19p+1},
      {RoundedAtan2, -0x1.bf79999999999p+10, -0x1.23c6666666667p+9, -0x1.e2cde09b0ffefp+0},
      {RoundedAtan2, -0x1.acb3333333333p+9, 0x1.0f1cccccccccdp+10, -0x1.5687713342e61p-1},
      {RoundedHypot, -0x1.d21ffffffffffp+10, -0x1.9683333333334p+10, 0x1.353e3524f09adp+11},
      {RoundedHypot, -0x1.b626666666666p+10, 0x1.776cccccccccdp+9, 0x1.dcaabee169788p+10},
      {RoundedHypot, -0x1.d21ffffffffffp+10, 0x1.cac3333333334p+10, 0x1.4701e9afb7747p+11},
  };
  for (const OfTwo& c : ofTwo) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(c.function(c.x, c.y), c.nearest);
  }
}

// Near the multiples of pi/2, from the largest reduced, and at the ends of
// the range of doubles.
TEST(RoundedMaths, KeepsItsPrecisionAtTheEdges) {
  const OfOne ofOne[] = {
      {RoundedCos, 0x1.921fb54442d18p+0, 0x1.1a62633145c07p-54},  // pi/2
      {RoundedSin, 0x1.921fb54442d18p+1, 0x1.1a62633145c07p-53},  // pi
      {RoundedTan, 0x1.921fb54442d18p+0, 0x1.d02967c31cdb5p+53},
      {RoundedCos, 0x1.2d97c7f3321d2p+2, -0x1.a79394c9e8a0ap-53},  // 3 pi/2
      {RoundedCos, 0x1.2efdec30a2e8ap+14, 0x1.7a454a054c327p-40},  // 12345 pi/2
      {RoundedTan, 0x1.2efdec30a2e8ap+14, 0x1.5a80d2af4692cp+39},
      {RoundedSin, 1e6, -0x1.6664b2568d867p-2},
      {RoundedCos, 1e6, 0x1.df9df9906d32cp-1},
      {RoundedTan, 1e6, -0x1.7e9768ab734c0p-2},
      {RoundedSin, 1e-300, 1e-300},
      {RoundedCos, 1e-300, 1.0},
      {RoundedAtan, 1e300, 0x1.921fb54442d18p+0},
      {RoundedAtan, -0x1.fffffffffffffp+1023, -0x1.921fb54442d18p+0},
      {RoundedAtan, -kInfinity, -0x1.921fb54442d18p+0},
  };
  for (const OfOne& c : ofOne) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(c.function(c.x), c.nearest);
  }
  EXPECT_EQ(RoundedHypot(1e300, 1e300), 0x1.0e4d50f99b211p+997);
  EXPECT_EQ(RoundedHypot(1e-300, -1e-300), 0x1.e4e8d12762225p-997);
  EXPECT_EQ(RoundedHypot(3.0, -4.0), 5.0);
  EXPECT_EQ(RoundedHypot(-kInfinity, std::nan("")), kInfinity);
  EXPECT_EQ(RoundedAtan2(0.0, -1.0), 0x1.921fb54442d18p+1);
  EXPECT_EQ(RoundedAtan2(-1e-300, -1.0), -0x1.921fb54442d18p+1);
  EXPECT_EQ(RoundedAtan2(1.0, 1.0), 0x1.921fb54442d18p-1);
  EXPECT_EQ(RoundedAtan2(1e308, 1e308), 0x1.921fb54442d18p-1);
  EXPECT_TRUE(std::signbit(RoundedSin(-0.0)));
  EXPECT_TRUE(std::signbit(RoundedAtan(-0.0)));
  EXPECT_TRUE(std::isnan(RoundedSin(kInfinity)));
  EXPECT_TRUE(std::isnan(RoundedAtan2(std::nan(""), 1.0)));
}

// Over many random arguments, most of the kind a table gives (whole and
// one-decimal degrees in radians by the single-precision pi, and the arc
// tangent of their tangents times cosines), each function against the C
// library's long double one: where that value, good to a few of its 64
// bits, lies well clear of halfway between two doubles, it names the
// nearest, and the two must be the same bits.
TEST(RoundedMaths, GivesTheNearestDoubleOverManyRandomArguments) {
  if (std::numeric_limits<long double>::digits < 64) {
    GTEST_SKIP() << "long double is no longer than double here";
  }
#ifdef _WIN32
  // MinGW's cosl is the x87's fcos, whose pi of 66 bits loses most of the
  // cosine near pi/2.
  GTEST_SKIP() << "MinGW's long double functions are not good enough to judge by";
#endif
  const auto bits = [](double x) {
    std::uint64_t b = 0;
    std::memcpy(&b, &x, sizeof b);
    return b;
  };
  // The double nearest `exact`, or NaN where 2^-58 of it could carry it
  // across halfway.
  const auto nearest = [](long double exact) {
    const auto rounded = static_cast<double>(exact);
    const double other = std::nextafter(rounded, exact > rounded ? 1e300 : -1e300);
    const long double halfway = (static_cast<long double>(rounded) + other) / 2;
    return std::fabs(exact - halfway) > std::fabs(exact) * 0x1p-58L ? rounded : std::nan("");
  };
  constexpr double kPi = static_cast<double>(3.1415927f);
  std::mt19937_64 random(29);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  std::vector<double> angles;
  std::vector<double> ratios;
  for (int i = 0; i < 100000; ++i) {
    const double apart = ((std::round(unit(random) * 1800) / 10) * kPi) / 180;
    const double dip = ((std::round(unit(random) * 899) / 10) * kPi) / 180;
    angles.push_back(apart);
    angles.push_back(dip);
    angles.push_back(unit(random) * 1.5);
    ratios.push_back(std::tan(dip) * std::abs(std::cos(apart)));
    ratios.push_back(std::ldexp(unit(random), static_cast<int>(random() % 80) - 40));
  }
  int compared = 0;
  const auto compare = [&](const char* name, double (*rounded)(double),
                           long double (*reference)(long double), double x) {
    const double expected = nearest(reference(x));
    if (std::isnan(expected)) return;
    ++compared;
    EXPECT_EQ(bits(rounded(x)), bits(expected)) << name << " " << std::hexfloat << x;
  };
  for (const double x : angles) {
    compare("sin", quillomar::RoundedSin, sinl, x);
    compare("cos", quillomar::RoundedCos, cosl, x);
    if (std::abs(x - kPi / 2) > 1e-3) compare("tan", quillomar::RoundedTan, tanl, x);
  }
  for (const double x : ratios) compare("atan", quillomar::RoundedAtan, atanl, x);
  EXPECT_GT(compared, 900000);  // nearly every argument decided by the reference
}

}  // namespace
