#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "calc/input_quantity.h"
#include "table/rows/quantity.h"

namespace quillomar {

// The texts of one row, one for each input of the computation at its place in
// kInputs: exaggeration (ratio), section azimuth, dip direction or strike,
// and true dip (degrees).
using RowTexts = InputTexts;

// How a row's numbers are written: in a semicolon-separated table, as a
// spreadsheet with a comma locale saves it, a comma is a decimal mark as well
// as a point, and the apparent dip is written with a comma.
struct RowDialect {
  bool directionIsStrike = false;  // the direction is a strike, right-hand rule
  bool commaMark = false;
  // Values that hold for every row, read once, at their inputs' places; their
  // texts are then passed over.
  std::array<std::optional<double>, kInputs.size()> given;
};

struct RowResult {
  std::string apparentDip;        // as the window shows it, with the table's mark
  double apparentDipValue = 0.0;  // the same unrounded (degrees), for the drawing
  double direction = 0.0;         // the dip direction or strike as read (degrees)
  char symbol = '-';              // '\\', '/' or '-', as the window shows it
};

struct RowError {
  enum class Kind { Blank, NotANumber, OutOfRange };
  Quantity quantity;
  Kind kind;
};

using RowOutcome = std::variant<RowResult, RowError>;

// Computes one row as the window would from the same four texts typed into
// its boxes, and refuses it for the first box the window would reset, in
// its order. Besides, unlike the window: every field must be wholly one
// number (see ReadField); a strike gives the dip direction strike + 90,
// folded into 0 to 360; and a dip so near 90 that the window's formula
// passes the right angle (from about 89.9999975, where the single-precision
// pi takes the angle in radians past pi/2) gives what the steepest dip below
// that gives, so that the result never falls as the dip rises.
RowOutcome ComputeRow(const RowTexts& texts, const RowDialect& dialect);

}  // namespace quillomar
