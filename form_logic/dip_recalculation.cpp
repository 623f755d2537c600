#include "form_logic/dip_recalculation.h"

#include <string_view>
#include <utility>

#include "calc/apparent_dip_values.h"
#include "calc/read_numeral.h"
#include "form_logic/spoken_result.h"

namespace quillomar {
namespace {

constexpr std::string_view kInputErrorMessage = "输入数据有误！";

}  // namespace

DipRecalculation::DipRecalculation(DipForm& form, std::string decimalMark)
    : form_(form), decimalMark_(std::move(decimalMark)) {}

void DipRecalculation::RecalculateDip() {
  const auto read = [this](InputField box) {
    return ReadNumeral(form_.InputText(box), decimalMark_);
  };
  const DipOutcome outcome =
      ComputeApparentDipOfValues(read(InputField::Text1), read(InputField::Text2),
                                 read(InputField::Text3), read(InputField::Text4), decimalMark_);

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
  ClearResults();
  form_.SetInputText(rejection.field, rejection.resetText);
}

void DipRecalculation::ClearResults() {
  form_.SetCaption(ResultLabel::Label2, "");
  form_.SetCaption(ResultLabel::Label6, "");
  shownResult_.clear();
}

}  // namespace quillomar
