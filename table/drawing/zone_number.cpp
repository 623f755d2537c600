#include "table/drawing/zone_number.h"

#include <cmath>

namespace quillomar {
namespace {

// The digits of a coordinate's whole metres.
int Digits(double metres) {
  int digits = 1;
  for (double whole = std::floor(std::fabs(metres)); whole >= 10; whole = std::floor(whole / 10)) {
    ++digits;
  }
  return digits;
}

}  // namespace

std::optional<int> ZoneNumberOnlyIn(double carrying, double bare) {
  // An easting within a transverse Mercator zone, UTM's or Gauss-Krüger's,
  // lies between 100 000 and 900 000 m: six digits. The zone's number, 1 to
  // 60, written before it makes seven or eight, and what is left after the
  // number is again such an easting. A northing, seven digits, carries no
  // zone number, so that a zone is read only against six digits.
  if (Digits(bare) != 6) return std::nullopt;
  const int digits = Digits(carrying);
  if (digits != 7 && digits != 8) return std::nullopt;
  const double zone = std::floor(std::fabs(carrying) / 1e6);
  const double within = std::fabs(carrying) - zone * 1e6;
  if (zone < 1 || zone > 60 || within < 1e5 || within >= 9e5) return std::nullopt;
  return static_cast<int>(zone);
}

}  // namespace quillomar
