// The browser build's to_chars of doubles writes what the standard's does:
// the expected texts are those of GCC's library on the desktop, where the
// table program writes its numbers with it. Natively these tests check the
// expectations against GCC's library; in the browser build, the gaps.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace {

struct Written {
  double value;
  const char* shortest;
  const char* fixed;           // chars_format::fixed, shortest
  const char* fixedTwoPlaces;  // chars_format::fixed, precision 2
};

std::string Text(char* first, std::to_chars_result result) {
  EXPECT_EQ(result.ec, std::errc{});
  return std::string(first, result.ptr);
}

TEST(LibraryGaps, ToCharsOfADoubleWritesTheStandardsText) {
  const Written cases[] = {
      {0.0, "0", "0", "0.00"},
      {-0.0, "-0", "-0", "-0.00"},
      {0.1, "0.1", "0.1", "0.10"},
      {1.0 / 3, "0.3333333333333333", "0.3333333333333333", "0.33"},
      {2500, "2500", "2500", "2500.00"},
      {-45.5, "-45.5", "-45.5", "-45.50"},
      {3000500.25, "3000500.25", "3000500.25", "3000500.25"},
      {12345678.9, "12345678.9", "12345678.9", "12345678.90"},
      {0.0001, "1e-04", "0.0001", "0.00"},  // scientific where shorter
      {0.001, "0.001", "0.001", "0.00"},    // fixed on a tie
      {1e16, "1e+16", "10000000000000000", "10000000000000000.00"},
      {1e21, "1e+21", "1000000000000000000000", "1000000000000000000000.00"},
      // A whole number beyond 2^53 has all its digits, not zeros.
      {123456789012345683968.0, "123456789012345683968", "123456789012345683968",
       "123456789012345683968.00"},
      {0.125, "0.125", "0.125", "0.12"},  // the half to even, as printf rounds
      {5e-324, "5e-324", nullptr, "0.00"},
  };
  for (const Written& c : cases) {
    SCOPED_TRACE(c.shortest);
    char buffer[400];
    EXPECT_EQ(Text(buffer, std::to_chars(buffer, buffer + sizeof buffer, c.value)), c.shortest);
    if (c.fixed) {
      EXPECT_EQ(Text(buffer, std::to_chars(buffer, buffer + sizeof buffer, c.value,
                                           std::chars_format::fixed)),
                c.fixed);
    }
    EXPECT_EQ(Text(buffer, std::to_chars(buffer, buffer + sizeof buffer, c.value,
                                         std::chars_format::fixed, 2)),
              c.fixedTwoPlaces);
  }
}

TEST(LibraryGaps, ToCharsRefusesABufferTooShort) {
  char buffer[4];
  EXPECT_EQ(std::to_chars(buffer, buffer + sizeof buffer, 123.45).ec, std::errc::value_too_large);
  EXPECT_EQ(std::to_chars(buffer, buffer + sizeof buffer, 2500.0).ptr, buffer + 4);
}

TEST(LibraryGaps, BitCastKeepsTheBits) {
  EXPECT_EQ(std::bit_cast<std::uint64_t>(1.0), 0x3FF0000000000000u);
  EXPECT_EQ(std::bit_cast<double>(std::bit_cast<std::uint64_t>(89.0) + 1), std::nextafter(89.0, 90.0));
}

}  // namespace
