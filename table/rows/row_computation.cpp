#include "table/rows/row_computation.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "calc/apparent_dip.h"
#include "calc/display_text.h"
#include "calc/input_range.h"
#include "calc/profile_symbol.h"
#include "table/rows/attitude_notation.h"
#include "table/rows/bearing_notation.h"
#include "table/rows/dip_quadrant.h"
#include "table/rows/field_reading.h"
#include "table/rows/header_names.h"

namespace quillomar {
namespace {

using enum InputQuantity;

// The whole degrees of a strike's dip direction on `side`, from the
// strike's, folded into 0 to 360.
long TurnedWhole(long whole, DipSide side) {
  if (side == DipSide::RightOfStrike) return whole >= 270 ? whole - 270 : whole + 90;
  return whole >= 90 ? whole - 90 : whole + 270;
}

// The dip direction of a strike on `side`, strike + 90 or strike - 90
// folded into 0 to 360. The sum is taken on the strike's shortest decimal
// form: only its whole degrees change, so the dip direction is the very
// number a user would type, and is read with no rounding of its own.
double DipDirectionOfStrike(double strike, DipSide side) {
  // A strike of up to six decimals, as they all are, in numbers: its
  // shortest form is the first units / 10^d, d from 0 up, that reads back
  // as the strike (two such forms of one length would be closer than its
  // ulp), and the sum's is read as ReadField reads it, its digits over the
  // exact power of ten.
  double scale = 1;  // 10^d
  for (long power = 1; power <= 1'000'000; power *= 10, scale *= 10) {
    const double units = std::round(strike * scale);
    if (units / scale != strike) continue;
    const auto digits = static_cast<long>(units);
    const long sum = TurnedWhole(digits / power, side) * power + digits % power;
    return static_cast<double>(sum) / scale;
  }
  // Else from the strike's text, with its whole degrees turned.
  constexpr std::size_t kLongest = 400;  // a double in fixed notation, at its longest
  std::array<char, kLongest> written;
  const auto end = std::to_chars(written.data(), written.data() + written.size(), strike + 0.0,
                                 std::chars_format::fixed)
                       .ptr;
  const std::string_view text(written.data(), static_cast<std::size_t>(end - written.data()));
  const std::size_t point = std::min(text.find('.'), text.size());
  long whole = 0;
  std::from_chars(text.data(), text.data() + point, whole);
  // The sum's text written beside the strike's, with no string built.
  std::array<char, kLongest + 8> sum;
  char* sumEnd = std::to_chars(sum.data(), sum.data() + 8, TurnedWhole(whole, side)).ptr;
  sumEnd = std::copy(text.begin() + static_cast<std::ptrdiff_t>(point), text.end(), sumEnd);
  double direction = 0;
  ReadField(std::string_view(sum.data(), static_cast<std::size_t>(sumEnd - sum.data())), false,
            direction);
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

// The kind of a row's error for why an angle field was not read; `bearing`,
// for a field that may be a quadrant bearing, whose range is its own.
RowError::Kind KindOf(NotationProblem problem, bool bearing = false) {
  switch (problem) {
    case NotationProblem::Blank: return RowError::Kind::Blank;
    case NotationProblem::NotInForm: return RowError::Kind::NotInForm;
    case NotationProblem::SixtyOrMore: return RowError::Kind::SixtyOrMore;
    case NotationProblem::OutOfRange:
      return bearing ? RowError::Kind::BearingBeyond90 : RowError::Kind::OutOfRange;
    case NotationProblem::AlongStrike: break;
  }
  return RowError::Kind::AlongStrike;
}

// The dip direction or strike (ReadDirection), or the dip: with its quadrant
// beside a strike (ReadDip), else an angle alone (ReadAngle), from a field's
// NotationText, for a field that is no plain number.
DipQuadrantOutcome ReadAngleTextOf(InputQuantity input, std::string_view text,
                                   const RowDialect& dialect) {
  const auto asDip = [](const AngleOutcome& angle) -> DipQuadrantOutcome {
    if (const auto* problem = std::get_if<NotationProblem>(&angle)) return *problem;
    const AngleReading& reading = std::get<AngleReading>(angle);
    return DipReading(reading.degrees, reading.notations);
  };
  if (input == DipDirection) return asDip(ReadDirectionText(text, dialect.commaToo));
  if (dialect.directionIsStrike) return ReadDipText(text, dialect.commaToo);
  return asDip(ReadAngleText(text, dialect.commaToo));
}

// A strike beside the dip direction: the row's error unless it lies within
// 1 degree of the dip direction ± 90 (degrees), either way along the line.
std::optional<RowError> CheckStrike(std::string_view text, double dipDirection, bool commaToo,
                                    RowResult& row) {
  const AngleOutcome outcome = ReadDirection(text, commaToo);
  if (const auto* problem = std::get_if<NotationProblem>(&outcome)) {
    return RowError{Quantity::Strike, KindOf(*problem, true)};
  }
  const AngleReading& strike = std::get<AngleReading>(outcome);
  if (!Accepts(DipDirection, strike.degrees)) {
    return RowError{Quantity::Strike, RowError::Kind::OutOfRange};
  }
  row.notations[static_cast<std::size_t>(Quantity::Strike)] = strike.notations;
  const double apart = std::fmod(std::abs(strike.degrees - dipDirection), 180.0);
  if (std::abs(apart - 90) > 1) {
    return RowError{Quantity::Strike, RowError::Kind::StrikeOffDirection, Quantity::DipDirection};
  }
  return std::nullopt;
}

// What the formula takes of a row once its fields are read: the
// exaggeration (ratio), the angle between the section and the dip direction
// (AngleDiff) and the dip (degrees).
struct FormulaInputs {
  double vertScale = 0;
  double angleDiff = 0;
  double trueDip = 0;
};

// Reads a row's fields into `formula`, and into `row` the direction and the
// notations; the row's error, if it has one.
std::optional<RowError> ReadInputs(RowResult& row, FormulaInputs& formula, const RowTexts& texts,
                                   const RowDialect& dialect, std::string_view checkedStrike) {
  InputValues values{};
  std::optional<double> quadrant;  // the dip's, beside a strike
  for (const Input& input : kInputs) {
    const std::size_t i = Place(input.quantity);
    if (dialect.given[i]) {
      values[i] = *dialect.given[i];
      continue;
    }
    if (dialect.attitude && input.quantity == TrueDip) continue;  // read with the direction
    if (dialect.attitude && input.quantity == DipDirection) {
      const AttitudeOutcome attitude = ReadAttitude(texts[i], dialect.commaToo);
      if (const auto* problem = std::get_if<AttitudeProblem>(&attitude)) {
        return RowError{Quantity::Attitude, KindOf(problem->problem), std::nullopt, problem->part};
      }
      const auto& reading = std::get<AttitudeReading>(attitude);
      values[i] = reading.dipDirection;
      values[Place(TrueDip)] = reading.dip;
      row.notations[static_cast<std::size_t>(Quantity::Attitude)] = reading.notations;
      continue;
    }
    const Quantity quantity = QuantityOfInput(input.quantity, dialect.directionIsStrike);
    const std::size_t slot = static_cast<std::size_t>(quantity);
    if (input.quantity == DipDirection || input.quantity == TrueDip) {
      // A plain number first, as each angle's reader takes it
      // (ReadPlainFieldOr), read here with no outcome to copy, as most
      // fields are.
      const FieldReading plain = ReadField(texts[i], dialect.commaToo, values[i]);
      row.notations[slot] = Notation::Number;
      if (plain != FieldReading::Numeral) {
        const auto refuse = [&](NotationProblem problem) {
          // A dip's error beside a strike names the forms with a quadrant.
          const bool besideStrike = input.quantity == TrueDip && dialect.directionIsStrike;
          return RowError{quantity, KindOf(problem, input.quantity == DipDirection),
                          besideStrike ? std::optional(Quantity::Strike) : std::nullopt};
        };
        if (plain == FieldReading::Blank) return refuse(NotationProblem::Blank);
        // Read in place, with no copy of the outcome.
        std::string buffer;
        const DipQuadrantOutcome outcome =
            ReadAngleTextOf(input.quantity, NotationText(texts[i], buffer), dialect);
        if (const auto* problem = std::get_if<NotationProblem>(&outcome)) return refuse(*problem);
        const DipReading& reading = std::get<DipReading>(outcome);
        values[i] = reading.degrees;
        quadrant = reading.quadrant;
        row.notations[slot] = reading.notations;
      }
    } else {
      const FieldReading reading = ReadField(texts[i], dialect.commaToo, values[i]);
      if (reading != FieldReading::Numeral) {
        return RowError{quantity, reading == FieldReading::Blank ? RowError::Kind::Blank
                                                                 : RowError::Kind::NotANumber};
      }
    }
    // A strike has the dip direction's range, 0 to 360.
    if (!Accepts(input.quantity, values[i])) return RowError{quantity, RowError::Kind::OutOfRange};
  }
  // Each input by its name, in the order of kInputs; an input added there
  // stops the build here, where a row must say what it does with it.
  auto& [vertScale, sectionAzimuth, dipDirection, trueDip] = values;
  const double direction = dipDirection;
  if (dialect.directionIsStrike) {
    const auto side = DipSideOf(dipDirection, quadrant);
    if (std::holds_alternative<NotationProblem>(side)) {
      return RowError{Quantity::TrueDip, RowError::Kind::AlongStrike, Quantity::Strike};
    }
    dipDirection = DipDirectionOfStrike(dipDirection, std::get<DipSide>(side));
  }
  if (dialect.strikeChecked) {
    if (const auto error = CheckStrike(checkedStrike, dipDirection, dialect.commaToo, row)) {
      return *error;
    }
  }
  // Every input is in range by now, as ComputeApparentDip would check.
  formula = {vertScale, AngleDiff(sectionAzimuth, dipDirection),
             std::min(trueDip, SteepestDipBelowTheRightAngle())};
  row.direction = direction;
  return std::nullopt;
}

// The drawn apparent dip (degrees, unrounded) of a row's inputs.
double ApparentDipOf(const FormulaInputs& formula, FactorMemo& memo) {
  return ApparentDipFromFactors(formula.vertScale, memo.Cosine(formula.angleDiff),
                                memo.Tangent(formula.trueDip));
}

// The row's text and symbol of its apparent dip.
void WriteResult(RowResult& row, double angleDiff, const RowDialect& dialect) {
  AppendDisplayText(row.apparentDipValue,
                    dialect.commaMark ? std::string_view(",") : std::string_view("."),
                    row.apparentDip);
  row.symbol = ProfileSymbol(angleDiff, row.apparentDipValue);
}

// Reads a row's fields into a result written where `outcome` holds it, its
// text among it, with no copy of either; its error instead, if it has one.
std::optional<FormulaInputs> Read(RowOutcome& outcome, const RowTexts& texts,
                                  const RowDialect& dialect, std::string_view checkedStrike) {
  FormulaInputs formula;
  RowResult& row = outcome.emplace<RowResult>();
  if (auto error = ReadInputs(row, formula, texts, dialect, checkedStrike)) {
    outcome = *error;
    return std::nullopt;
  }
  return formula;
}

}  // namespace

RowOutcome ComputeRow(const RowTexts& texts, const RowDialect& dialect, FactorMemo& memo,
                      std::string_view checkedStrike) {
  RowOutcome outcome;
  if (const auto formula = Read(outcome, texts, dialect, checkedStrike)) {
    RowResult& row = std::get<RowResult>(outcome);
    row.apparentDipValue = ApparentDipOf(*formula, memo);
    WriteResult(row, formula->angleDiff, dialect);
  }
  return outcome;
}

void ComputeRows(std::span<const RowTexts> texts, std::span<const std::string_view> checkedStrikes,
                 const RowDialect& dialect, FactorMemo& memo, std::span<RowOutcome> outcomes) {
  for (std::size_t first = 0; first < texts.size(); first += kRowsTogether) {
    const std::size_t count = std::min(kRowsTogether, texts.size() - first);
    std::array<std::optional<FormulaInputs>, kRowsTogether> formulas;
    for (std::size_t i = 0; i < count; ++i) {
      formulas[i] = Read(outcomes[first + i], texts[first + i], dialect,
                         checkedStrikes.empty() ? std::string_view() : checkedStrikes[first + i]);
    }
    // No row's arc tangent waits on another's, nor on the reading of the
    // rows after it.
    for (std::size_t i = 0; i < count; ++i) {
      if (formulas[i]) {
        std::get<RowResult>(outcomes[first + i]).apparentDipValue = ApparentDipOf(*formulas[i], memo);
      }
    }
    for (std::size_t i = 0; i < count; ++i) {
      if (formulas[i]) {
        WriteResult(std::get<RowResult>(outcomes[first + i]), formulas[i]->angleDiff, dialect);
      }
    }
  }
}

}  // namespace quillomar
