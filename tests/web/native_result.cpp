#include "tests/web/native_result.h"

#include <cctype>
#include <cstdio>
#include <map>
#include <string_view>

#include "form_logic/dip_recalculation.h"

namespace quillomar {
namespace {

// The native program's recalculation, on a window of plain texts.
class NativeForm : public DipForm {
 public:
  explicit NativeForm(const std::string& decimalMark) : recalculation_(*this, decimalMark) {}

  std::string InputText(InputField box) const override {
    const auto text = texts_.find(box);
    return text == texts_.end() ? std::string() : text->second;
  }
  void SetInputText(InputField box, std::string_view text) override {
    texts_[box] = std::string(text);
    recalculation_.RecalculateDip();
  }
  void SetCaption(ResultLabel label, std::string_view caption) override {
    if (label == ResultLabel::Label2) shown.label2 = std::string(caption);
  }
  void ShowErrorMessage(std::string_view prompt, std::string_view) override { shown.message = std::string(prompt); }
  void Announce(std::string_view sentence) override { shown.announcement = std::string(sentence); }

  NativeShown shown;

 private:
  std::map<InputField, std::string> texts_{{InputField::Text1, "1"}};
  DipRecalculation recalculation_;
};

}  // namespace

NativeShown NativeResult(const std::string& text2, const std::string& text3, const std::string& text4,
                         const std::string& decimalMark) {
  NativeForm native(decimalMark);
  native.SetInputText(InputField::Text2, text2);
  native.SetInputText(InputField::Text3, text3);
  native.SetInputText(InputField::Text4, text4);
  return native.shown;
}

std::string UriEncoded(const std::string& text) {
  std::string encoded;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || std::string_view("-_.!~*'()").find(c) != std::string_view::npos) {
      encoded += c;
    } else {
      char escape[4];
      std::snprintf(escape, sizeof escape, "%%%02X", static_cast<unsigned>(byte));
      encoded += escape;
    }
  }
  return encoded;
}

}  // namespace quillomar
