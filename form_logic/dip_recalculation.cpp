/*
 * Turns the box texts into either a shown result or a rejection. A result sets both labels and is
 * announced if its sentence is new; a rejection is reported, then the box is reset. shownResult_
 * carries over between runs to tell a new sentence from a repeated one.
 */
#include "form_logic/dip_recalculation.h"

#include <array>
#include <string_view>
#include <utility>

#include "calc/apparent_dip.h"
#include "form_logic/spoken_result.h"

namespace quillomar {

DipRecalculation::DipRecalculation(DipForm& form, std::string decimalMark)
    : form_(form), decimalMark_(std::move(decimalMark)) {}

void DipRecalculation::RecalculateDip() {
  std::array<std::string, kInputs.size()> boxTexts;
  InputTexts texts;
  for (std::size_t i = 0; i < kInputs.size(); ++i) {
    boxTexts[i] = form_.InputText(kInputs[i].box);
    texts[i] = boxTexts[i];
  }
  const DipOutcome outcome = ComputeApparentDipFromTexts(texts, decimalMark_);

  if (const auto* result = std::get_if<DipResult>(&outcome)) {
    const std::string_view symbol(&result->profileSymbol, 1);
    form_.SetCaption(ResultLabel::Label2, result->displayText);
    form_.SetCaption(ResultLabel::Label6, symbol);
    std::string spoken = SpokenResult(result->displayText, symbol);
    if (spoken != shownResult_) {
      shownResult_ = std::move(spoken);
      form_.Announce(shownResult_);
    }
    return;
  }

  const auto& rejection = std::get<DipRejection>(outcome);
  form_.ShowErrorMessage(kInputErrorMessage, kInputErrorMessage);
  // Must come before SetInputText, whose nested run may write a new result before it returns;
  // clearing afterwards would blank that result.
  ClearResults();
  form_.SetInputText(rejection.field, rejection.resetText);
}

void DipRecalculation::ClearResults() {
  form_.SetCaption(ResultLabel::Label2, "");
  form_.SetCaption(ResultLabel::Label6, "");
  // Forgetting the sentence lets the same result be announced again after a rejection.
  shownResult_.clear();
}

}  // namespace quillomar
