#pragma once

#include <array>

namespace quillomar {

// The four input boxes of the window, in the order they are read and validated.
enum class InputField {
  Text1,  // vertical exaggeration factor (ratio)
  Text2,  // azimuth of the section's right-hand end (degrees)
  Text3,  // dip direction of the stratum (degrees)
  Text4,  // true dip angle of the stratum (degrees)
};

// Every box, in that order.
inline constexpr std::array<InputField, 4> kInputFields{InputField::Text1, InputField::Text2,
                                                        InputField::Text3, InputField::Text4};

}  // namespace quillomar
