#pragma once

namespace quillomar {

// The four input boxes of the window, by their designer names, in the order
// they are read and validated. What each holds is the quantity kInputs
// (calc/input_quantity.h) reads from it.
enum class InputField {
  Text1,
  Text2,
  Text3,
  Text4,
};

}  // namespace quillomar
