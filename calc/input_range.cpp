/*
 * Maps a quantity to its reset text; without a default case, compilers can warn about an unlisted
 * quantity.
 */
#include "calc/input_range.h"

namespace quillomar {

std::string_view ResetText(InputQuantity quantity) {
  switch (quantity) {
    case InputQuantity::VertScale: return "1";
    case InputQuantity::SectionAzimuth:
    case InputQuantity::DipDirection:
    case InputQuantity::TrueDip: return "";
  }
  return "";
}

}  // namespace quillomar
