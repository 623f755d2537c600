#include "table/rows/row_computation.h"

#include <array>
#include <bit>
#include <charconv>
#include <cstdint>

#include "calc/apparent_dip.h"
#include "calc/input_range.h"
#include "table/rows/field_reading.h"
#include "table/rows/header_names.h"

namespace quillomar {
namespace {

// The dip direction of a strike by the right-hand rule, strike + 90 folded
// into 0 to 360. The sum is taken on the strike's shortest decimal form:
// only its whole degrees change, so the dip direction is the very number a
// user would type, and is read with no rounding of its own.
double DipDirectionOfStrike(double strike) {
  std::array<char, 400> written;
  const auto end = std::to_chars(written.data(), written.data() + written.size(), strike + 0.0,
                                 std::chars_format::fixed)
                       .ptr;
  const std::string_view text(written.data(), static_cast<std::size_t>(end - written.data()));
  const std::size_t point = std::min(text.find('.'), text.size());
  int whole = 0;
  std::from_chars(text.data(), text.data() + point, whole);
  whole = whole >= 270 ? whole - 270 : whole + 90;
  double direction = 0;
  const std::string sum = std::to_string(whole) + std::string(text.substr(point));
  ReadField(sum, false, direction);
  return direction;
}

// Whether the window's formula takes `dip` past the right angle: there its
// tangent, and with it the apparent dip along the dip direction, turns
// negative.
bool PassesTheRightAngle(double dip) {
  // Sized by its values, so that a list short of an input does not compile.
  const DipOutcome outcome = ComputeApparentDip(std::to_array<double>({1, 0, 0, dip}));
  return std::get<DipResult>(outcome).apparentDip < 0;
}

// The steepest dip the window's formula keeps below the right angle, found
// once by bisection over the doubles from 89 to just below 90, which are in
// the order of their bits.
double SteepestDipBelowTheRightAngle() {
  static const double steepest = [] {
    auto low = std::bit_cast<std::uint64_t>(89.0);
    auto high = std::bit_cast<std::uint64_t>(90.0);  // passes, or is refused
    while (high - low > 1) {
      const std::uint64_t middle = low + (high - low) / 2;
      const double dip = std::bit_cast<double>(middle);
      if (PassesTheRightAngle(dip)) {
        high = middle;
      } else {
        low = middle;
      }
    }
    return std::bit_cast<double>(low);
  }();
  return steepest;
}

}  // namespace

RowOutcome ComputeRow(const RowTexts& texts, const RowDialect& dialect) {
  InputValues values{};
  for (const Input& input : kInputs) {
    const std::size_t i = Place(input.quantity);
    if (dialect.given[i]) {
      values[i] = *dialect.given[i];
      continue;
    }
    const Quantity quantity = QuantityOfInput(input.quantity, dialect.directionIsStrike);
    const FieldReading reading = ReadField(texts[i], dialect.commaMark, values[i]);
    if (reading != FieldReading::Numeral) {
      return RowError{quantity, reading == FieldReading::Blank ? RowError::Kind::Blank
                                                               : RowError::Kind::NotANumber};
    }
    // A strike has the dip direction's range, 0 to 360.
    if (!Accepts(input.quantity, values[i])) return RowError{quantity, RowError::Kind::OutOfRange};
  }
  // Each input by its name, in the order of kInputs; an input added there
  // stops the build here, where a row must say what it does with it.
  auto& [vertScale, sectionAzimuth, dipDirection, trueDip] = values;
  const double direction = dipDirection;
  if (dialect.directionIsStrike) dipDirection = DipDirectionOfStrike(dipDirection);
  trueDip = std::min(trueDip, SteepestDipBelowTheRightAngle());

  const DipOutcome outcome = ComputeApparentDip(values, dialect.commaMark ? "," : ".");
  const DipResult& result = std::get<DipResult>(outcome);
  return RowResult{result.displayText, result.apparentDip, direction, result.profileSymbol};
}

}  // namespace quillomar
