// The browser build's texts of doubles against GCC's library's std::to_chars,
// natively, over millions of doubles of every exponent: the shortest digits,
// fixed and scientific, and fixed to a number of places.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "browser_gaps/float_chars.h"

namespace {

using quillomar::float_chars::ToChars;

double FromBits(std::uint64_t bits) {
  double value;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

std::string Text(char* first, std::to_chars_result result) {
  return result.ec == std::errc{} ? std::string(first, result.ptr) : "(too large)";
}

// Counts where the two disagree, and shows the first few.
class Comparison {
 public:
  template <class... Format>
  void Of(double value, Format... format) {
    char ours[500];
    char theirs[500];
    const std::string mine = Text(ours, ToChars(ours, ours + sizeof ours, value, format...));
    const std::string standard = Text(theirs, std::to_chars(theirs, theirs + sizeof theirs, value, format...));
    if (mine == standard) return;
    if (++differences_ <= 10) {
      ADD_FAILURE() << std::hexfloat << value << ": " << mine << " where GCC's library writes " << standard;
    }
  }
  void AllShortestForms(double value) {
    Of(value);
    Of(value, std::chars_format::fixed);
    Of(value, std::chars_format::scientific);
  }
  ~Comparison() { EXPECT_EQ(differences_, 0); }

 private:
  int differences_ = 0;
};

TEST(FloatChars, ShortestDigitsAsGccsLibraryOfRandomDoubles) {
  Comparison compare;
  std::mt19937_64 random(20270103);
  for (int i = 0; i < 3'000'000; ++i) {
    const double value = FromBits(random());
    if (i % 8 == 0) {
      compare.AllShortestForms(value);
    } else {
      compare.Of(value);
    }
  }
}

// Where the interval's ends fall on or beside decimals: the powers of two,
// whose interval is closer below, the ends of each binade, whole numbers,
// powers of ten and their neighbours, and the smallest subnormals.
TEST(FloatChars, ShortestDigitsAsGccsLibraryAtTheEdges) {
  Comparison compare;
  for (std::uint64_t biased = 0; biased < 0x7FF; ++biased) {
    for (std::uint64_t fraction : {0ull, 1ull, 2ull, 0xFFFFFFFFFFFFFull, 0x8000000000000ull}) {
      const double value = FromBits(biased << 52 | fraction);
      compare.AllShortestForms(value);
      compare.AllShortestForms(-value);
    }
  }
  for (int n = 0; n <= 200'000; ++n) {
    compare.AllShortestForms(n);
    compare.AllShortestForms(FromBits(static_cast<std::uint64_t>(n)));
    compare.AllShortestForms(n / 1000.0);
  }
  for (int e = -323; e <= 308; ++e) {
    const double power = std::strtod(("1e" + std::to_string(e)).c_str(), nullptr);
    for (double value : {power, std::nextafter(power, 0.0), std::nextafter(power, HUGE_VAL)}) {
      compare.AllShortestForms(value);
    }
  }
  for (double value : {0.0, -0.0, HUGE_VAL, -HUGE_VAL, std::numeric_limits<double>::quiet_NaN(),
                       -std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::max(),
                       std::numeric_limits<double>::min(), std::numeric_limits<double>::denorm_min()}) {
    compare.AllShortestForms(value);
  }
}

TEST(FloatChars, FixedToPlacesAsGccsLibrary) {
  Comparison compare;
  std::mt19937_64 random(1206);
  std::uniform_real_distribution<double> coordinate(-4e6, 4e6);
  for (int i = 0; i < 1'000'000; ++i) {
    const int places = static_cast<int>(random() % 18);
    compare.Of(coordinate(random), std::chars_format::fixed, places);
    compare.Of(FromBits(random()) , std::chars_format::fixed, places % 6);
  }
  // Ties, exactly halfway in binary, go to the even as printf rounds them;
  // just beside a tie, to the nearer.
  for (int n = -4096; n <= 4096; ++n) {
    for (int places = 0; places <= 8; ++places) {
      const double tie = n / 1024.0;
      compare.Of(tie, std::chars_format::fixed, places);
      compare.Of(std::nextafter(tie, HUGE_VAL), std::chars_format::fixed, places);
      compare.Of(std::nextafter(tie, -HUGE_VAL), std::chars_format::fixed, places);
    }
  }
  for (double value : {0.0, -0.0, -0.001, 0x1p53, 0x1p64, 1e300, 5e-324, HUGE_VAL}) {
    for (int places = 0; places <= 30; ++places) compare.Of(value, std::chars_format::fixed, places);
  }
}

}  // namespace
