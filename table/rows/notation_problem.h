#pragma once

namespace quillomar {

// Why a field's angle was not read. The wording is the messages' to give.
enum class NotationProblem {
  Blank,        // nothing but blanks
  NotInForm,    // in none of the notations the field takes
  SixtyOrMore,  // minutes or seconds of 60 or more: "45°60′"
  OutOfRange,   // a bearing's angle beyond 90, an attitude's part beyond its box's range
  AlongStrike,  // a dip quadrant along the strike, on both sides of it or on neither
};

}  // namespace quillomar
