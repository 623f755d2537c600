#pragma once

#include <string>
#include <string_view>

#include "form_logic/dip_form.h"

namespace quillomar {

// The prompt, and the title, of the message for a box out of range.
inline constexpr std::string_view kInputErrorMessage = "输入数据有误！";

// The window's response to a change of any input box: recompute the apparent
// dip from all four boxes and show it, or report the first box out of range,
// blank the results and reset that box. A result that changes what the
// labels show is also announced.
class DipRecalculation {
 public:
  // `decimalMark` is the one of the user's regional settings: the displayed
  // apparent dip is written with it, and the boxes are read with it as well
  // as with "." (see ComputeApparentDipFromTexts), so that "60,5" reads as
  // 60.5 where the mark is a comma.
  DipRecalculation(DipForm& form, std::string decimalMark);

  // Runs on every Change of Text1 to Text4. Resetting a rejected box raises
  // its Change again, so this re-enters itself once per rejection; the outer
  // run then does nothing more, and what the nested run wrote stays shown.
  void RecalculateDip();
  void ClearResults();

 private:
  DipForm& form_;
  std::string decimalMark_;
  // The announcement of what Label2 and Label6 show; empty while they are
  // blank.
  std::string shownResult_;
};

}  // namespace quillomar
