#pragma once

#include <cstdint>

namespace quillomar {

// The ways a field may write an angle, beyond the plain number that every
// angle field takes, so that a run can say what it read a column in.
enum class Notation : std::uint8_t {
  Number,                 // "45.5", "45.5°", "４５度"
  DegreesMinutesSeconds,  // "45°30′", "45°30'20\""
  QuadrantBearing,        // "N45E", "S 30 W", "E"
  DipQuadrant,            // "30SE", "30 NW", "30°N"
  Attitude,               // "135∠45", "135/45"
};

// The notations that the fields of a column, or the parts of one field, were
// read in: "N45°30′E" is a quadrant bearing in degrees and minutes.
class Notations {
 public:
  Notations() = default;
  // Implicit, as a set of one.
  Notations(Notation notation) : bits_(Bit(notation)) {}

  void Add(Notations others) { bits_ |= others.bits_; }
  bool Has(Notation notation) const { return (bits_ & Bit(notation)) != 0; }
  bool operator==(const Notations&) const = default;

 private:
  static std::uint8_t Bit(Notation notation) {
    return static_cast<std::uint8_t>(1u << static_cast<unsigned>(notation));
  }
  std::uint8_t bits_ = 0;
};

}  // namespace quillomar
