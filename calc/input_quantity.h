#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "calc/input_field.h"

namespace quillomar {

// What the computation reads, each a double, and each listed in kInputs.
enum class InputQuantity {
  VertScale,       // vertical exaggeration factor of the section drawing (ratio)
  SectionAzimuth,  // azimuth of the section's right-hand end (degrees)
  DipDirection,    // dip direction of the stratum (degrees)
  TrueDip,         // true dip angle of the stratum (degrees)
};

struct Input {
  InputQuantity quantity;
  InputField box;  // the window's box it is typed into
};

// Every input of the computation, in the order it reads and validates them,
// with its box. Every count and list of inputs or boxes follows from this
// one; a new input added here stops the build wherever something must be
// written for it.
inline constexpr std::array kInputs{
    Input{InputQuantity::VertScale, InputField::Text1},
    Input{InputQuantity::SectionAzimuth, InputField::Text2},
    Input{InputQuantity::DipDirection, InputField::Text3},
    Input{InputQuantity::TrueDip, InputField::Text4},
};

// Where a quantity, or a box, stands in kInputs.
constexpr std::size_t Place(InputQuantity quantity) { return static_cast<std::size_t>(quantity); }
constexpr std::size_t Place(InputField box) { return static_cast<std::size_t>(box); }

// Both enums run in the order of the list, so that a quantity and its box
// stand at one place, which is what they index arrays by.
constexpr bool InTheOrderOfBothEnums() {
  for (std::size_t i = 0; i < kInputs.size(); ++i) {
    if (Place(kInputs[i].quantity) != i || Place(kInputs[i].box) != i) return false;
  }
  return true;
}
static_assert(InTheOrderOfBothEnums());

// One value, or one text, for each input, at its place.
using InputValues = std::array<double, kInputs.size()>;
using InputTexts = std::array<std::string_view, kInputs.size()>;

}  // namespace quillomar
