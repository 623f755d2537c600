#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "form_logic/dip_recalculation.h"

namespace quillomar {

// The window as the web page draws it, with the browser's own elements: the
// input boxes are the page's <input> elements Text1 to Text4, the results its
// elements Label2 and Label6, the error message its <dialog>, and what a
// screen reader is to say goes into its live region. The page's script
// (page.js) does what this asks of the page.
class PageForm : public DipForm {
 public:
  explicit PageForm(std::string decimalMark) : recalculation_(*this, std::move(decimalMark)) {}

  // The Change of any input box.
  void Changed() { recalculation_.RecalculateDip(); }

  std::string InputText(InputField box) const override;
  // The page raises no input event for a text set by a script, so the
  // Change runs from here.
  void SetInputText(InputField box, std::string_view text) override;
  void SetCaption(ResultLabel label, std::string_view caption) override;
  // Waits for the dialog to close, the module's run suspended meanwhile
  // while the browser goes on (Asyncify).
  void ShowErrorMessage(std::string_view prompt, std::string_view title) override;
  void Announce(std::string_view sentence) override;

 private:
  DipRecalculation recalculation_;
};

}  // namespace quillomar
