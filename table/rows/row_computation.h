#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "calc/input_quantity.h"
#include "table/rows/factor_memo.h"
#include "table/rows/notation.h"
#include "table/rows/quantity.h"

namespace quillomar {

// The texts of one row, one for each input of the computation at its place in
// kInputs: exaggeration (ratio), section azimuth, dip direction or strike,
// and true dip (degrees).
using RowTexts = InputTexts;

// How a row's numbers are written and where its angles come from.
struct RowDialect {
  bool directionIsStrike = false;  // the direction is a strike; its dip side as the dip says
  // The dip direction and the dip are one attitude field, at the dip
  // direction's place (ReadAttitude); the dip's text is passed over.
  bool attitude = false;
  // A strike column beside the dip direction, checked against it.
  bool strikeChecked = false;
  // A comma is a decimal mark as well as a point: in a semicolon-separated
  // table, as a spreadsheet with a comma locale saves it, and in a
  // tab-separated one, where the comma separates nothing.
  bool commaToo = false;
  bool commaMark = false;  // the apparent dip is written with a comma
  // Values that hold for every row, read once, at their inputs' places; their
  // texts are then passed over.
  std::array<std::optional<double>, kInputs.size()> given;
};

struct RowResult {
  std::string apparentDip;        // as the window shows it, with the table's mark
  double apparentDipValue = 0.0;  // the same unrounded (degrees), for the drawing
  double direction = 0.0;         // the dip direction or strike as read (degrees)
  char symbol = '-';              // '\\', '/' or '-', as the window shows it
  // The notations each angle column's field was read in, by its quantity.
  std::array<Notations, kQuantities> notations{};
};

struct RowError {
  enum class Kind {
    Blank,
    NotANumber,   // a field that takes plain numbers only
    NotInForm,    // an angle field in none of its column's notations
    SixtyOrMore,  // minutes or seconds of 60 or more
    OutOfRange,
    BearingBeyond90,     // a quadrant bearing's angle beyond 90
    AlongStrike,         // a dip quadrant along the strike, `beside`
    StrikeOffDirection,  // a strike more than 1 degree off the dip direction, `beside`, ± 90
  };
  Quantity quantity;
  Kind kind;
  // The other column the error names: the strike of a dip quadrant along
  // it, the dip direction a strike is checked against.
  std::optional<Quantity> beside = std::nullopt;
  // The part of an attitude at fault, Quantity::DipDirection or Quantity::TrueDip.
  std::optional<Quantity> part = std::nullopt;
};

using RowOutcome = std::variant<RowResult, RowError>;

// Computes one row as the window would from the same four texts typed into
// its boxes, and refuses it for the first box the window would reset, in
// its order. Besides, unlike the window: every field must be wholly one
// number (see ReadField), or for the dip direction, strike and dip an angle
// in one of the notations ReadDirection and ReadDip take; an attitude field
// gives the dip direction and the dip (ReadAttitude); a strike gives the dip
// direction strike + 90, or strike - 90 where the dip's quadrant says so,
// folded into 0 to 360; a `checkedStrike` (where `strikeChecked`) must lie
// within 1 degree of the dip direction ± 90; and a dip so near 90 that the window's formula
// passes the right angle (from about 89.9999975, where the single-precision
// pi takes the angle in radians past pi/2) gives what the steepest dip below
// that gives, so that the result never falls as the dip rises. The
// formula's factors of one input come from `memo`, which the caller keeps
// for the rows of one table.
RowOutcome ComputeRow(const RowTexts& texts, const RowDialect& dialect, FactorMemo& memo,
                      std::string_view checkedStrike = {});

// The rows ComputeRows takes together, at most: enough for their chains to
// overlap, few enough that their inputs stay in the first-level cache.
constexpr std::size_t kRowsTogether = 16;

// ComputeRow of each of many rows, at once: every row's fields are read
// first, then every formula, then every text. Each row's arc tangent is a
// long chain of steps that each wait on the last; the rows' chains, apart
// from the rest of the work, overlap in the processor, where one row at a
// time would keep it waiting on each. `checkedStrikes` are the rows' own,
// or none. The same outcomes as ComputeRow's, written into `outcomes`, one
// for each row of `texts`.
void ComputeRows(std::span<const RowTexts> texts, std::span<const std::string_view> checkedStrikes,
                 const RowDialect& dialect, FactorMemo& memo, std::span<RowOutcome> outcomes);

}  // namespace quillomar
