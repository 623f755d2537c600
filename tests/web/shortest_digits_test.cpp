// At a power of two the doubles below are twice as close as those above, so
// the nearest digits of a length may not read back where the next ones up
// do: the browser build's to_chars then writes those, as GCC's library does.
#include <gtest/gtest.h>

#include <charconv>
#include <string>

namespace {

std::string Shortest(double value, std::chars_format format) {
  char buffer[400];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, format);
  EXPECT_EQ(written.ec, std::errc{});
  return std::string(buffer, written.ptr);
}

TEST(ShortestDigits, AtAPowerOfTwoTakeTheNextDigitsUpWhereTheNearestFallShort) {
  const struct {
    double value;
    const char* scientific;
    const char* fixed;
  } cases[] = {
      // 2^-24 is 5.9604644775390625e-08 exactly: ...062 falls short below.
      {0x1p-24, "5.960464477539063e-08", "0.00000005960464477539063"},
      {-0x1p-97, "-6.310887241768095e-30", "-0.000000000000000000000000000006310887241768095"},
      {0x1p-77, "6.617444900424222e-24", "0.000000000000000000000006617444900424222"},
      {0x1p+89, "6.189700196426902e+26", "618970019642690137449562112"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scientific);
    EXPECT_EQ(Shortest(c.value, std::chars_format::scientific), c.scientific);
    EXPECT_EQ(Shortest(c.value, std::chars_format::fixed), c.fixed);
  }
}

}  // namespace
