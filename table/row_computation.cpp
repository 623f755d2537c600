#include "table/row_computation.h"

#include <array>
#include <charconv>
#include <optional>

#include "calc/apparent_dip_values.h"
#include "calc/display_text.h"
#include "calc/profile_symbol.h"
#include "calc/read_numeral.h"
#include "table/strict_numeral.h"

namespace quillomar {
namespace {

// A value every range check of the computation refuses; it stands in for a
// field that is no number, so that the computation's own order of checks
// tells which field fails first.
constexpr double kRefusedEverywhere = -1;

// The dip direction of a strike by the right-hand rule, strike + 90 folded
// into 0 to 360, as decimal text. The sum is taken on the strike's shortest
// decimal form: only its whole degrees change, so the dip direction is the
// very number a user would type, and is read with no rounding of its own.
std::string DipDirectionOfStrike(double strike) {
  std::array<char, 400> written;
  const auto end = std::to_chars(written.data(), written.data() + written.size(), strike + 0.0,
                                 std::chars_format::fixed)
                       .ptr;
  const std::string_view text(written.data(), static_cast<std::size_t>(end - written.data()));
  const std::size_t point = std::min(text.find('.'), text.size());
  int whole = 0;
  std::from_chars(text.data(), text.data() + point, whole);
  whole = whole >= 270 ? whole - 270 : whole + 90;
  return std::to_string(whole) + std::string(text.substr(point));
}

// The window's result for a dip past the right angle: its tangent, and so
// the apparent dip, comes out negative. The tangent's magnitude is that of
// the dips just below, and atan is odd, so the mended angle is the negative
// one's magnitude.
RowResult Mended(const DipResult& result, double sectionAzimuth, double dipDirection,
                 std::string_view decimalMark) {
  const double apparentDip = -result.apparentDip;
  return RowResult{DisplayText(apparentDip, decimalMark),
                   ProfileSymbol(AngleDiff(sectionAzimuth, dipDirection), apparentDip)};
}

}  // namespace

RowOutcome ComputeRow(const RowTexts& texts, const RowDialect& dialect) {
  constexpr std::array<Quantity, 4> kOrder = {Quantity::Exaggeration, Quantity::SectionAzimuth,
                                              Quantity::DipDirection, Quantity::Dip};
  const std::array<std::string_view, 4> fields = {texts.exaggeration, texts.sectionAzimuth,
                                                  texts.direction, texts.dip};
  std::array<double, 4> values{};
  std::array<std::optional<RowError>, 4> errors;
  const std::array<std::optional<double>, 2> given = {dialect.exaggeration, dialect.sectionAzimuth};
  for (std::size_t i = 0; i < 4; ++i) {
    if (i < given.size() && given[i]) {
      values[i] = *given[i];
      continue;
    }
    const FieldReading reading = ReadStrictNumeral(fields[i], dialect.commaMark, values[i]);
    if (reading != FieldReading::Numeral) {
      errors[i] = RowError{kOrder[i], reading == FieldReading::Blank ? RowError::Kind::Blank
                                                                     : RowError::Kind::NotANumber};
      values[i] = kRefusedEverywhere;
    }
  }
  if (dialect.directionIsStrike) {
    if (errors[2]) {
      errors[2]->quantity = Quantity::Strike;
    } else if (values[2] < 0 || values[2] > 360) {
      errors[2] = RowError{Quantity::Strike, RowError::Kind::OutOfRange};
      values[2] = kRefusedEverywhere;
    } else {
      values[2] = ReadNumeral(DipDirectionOfStrike(values[2]));
    }
  }

  const std::string_view decimalMark = dialect.commaMark ? "," : ".";
  const DipOutcome outcome =
      ComputeApparentDipOfValues(values[0], values[1], values[2], values[3], decimalMark);
  if (const auto* rejection = std::get_if<DipRejection>(&outcome)) {
    const auto i = static_cast<std::size_t>(rejection->field);
    if (errors[i]) return *errors[i];
    return RowError{kOrder[i], RowError::Kind::OutOfRange};
  }
  const DipResult& result = std::get<DipResult>(outcome);
  if (result.apparentDip < 0) return Mended(result, values[1], values[2], decimalMark);
  return RowResult{result.displayText, result.profileSymbol};
}

}  // namespace quillomar
