#pragma once

#include <string>
#include <string_view>

#include "calc/input_field.h"

namespace quillomar {

// The two result labels of the window.
enum class ResultLabel {
  Label2,  // the apparent dip's display text
  Label6,  // the profile symbol
};

// What the recalculation needs of the window. Texts are UTF-8.
class DipForm {
 public:
  virtual ~DipForm() = default;

  virtual std::string InputText(InputField box) const = 0;
  // Like any change to the box, raises its Change event, whose handler runs
  // to the end before this returns.
  virtual void SetInputText(InputField box, std::string_view text) = 0;
  virtual void SetCaption(ResultLabel label, std::string_view caption) = 0;
  // A modal message with the error icon and OK only; returns once dismissed.
  virtual void ShowErrorMessage(std::string_view prompt, std::string_view title) = 0;
  // Has a screen reader say `sentence` without moving the focus.
  virtual void Announce(std::string_view sentence) = 0;
};

}  // namespace quillomar
