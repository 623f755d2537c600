#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "table/quantity.h"

namespace quillomar {

// The four texts of one row, in the window's order of its boxes.
struct RowTexts {
  std::string_view exaggeration;    // ratio, 0 or more
  std::string_view sectionAzimuth;  // degrees, 0 to 360
  std::string_view direction;       // dip direction or strike (degrees, 0 to 360)
  std::string_view dip;             // true dip (degrees, 0 up to, not including, 90)
};

// How a row's numbers are written: in a semicolon-separated table, as a
// spreadsheet with a comma locale saves it, a comma is a decimal mark as well
// as a point, and the apparent dip is written with a comma.
struct RowDialect {
  bool directionIsStrike = false;  // the direction is a strike, right-hand rule
  bool commaMark = false;
  // Values that hold for every row, read once; their texts are then passed
  // over.
  std::optional<double> exaggeration;
  std::optional<double> sectionAzimuth;
};

struct RowResult {
  std::string apparentDip;  // as the window shows it, with the table's mark
  char symbol = '-';        // '\\', '/' or '-', as the window shows it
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
// number (see ReadStrictNumeral); a strike gives the dip direction strike +
// 90, folded into 0 to 360; and a dip so near 90 that the window's formula
// passes the right angle gives the angle as just below it, never a negative.
RowOutcome ComputeRow(const RowTexts& texts, const RowDialect& dialect);

}  // namespace quillomar
