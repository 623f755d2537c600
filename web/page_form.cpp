#include "web/page_form.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <memory>

#include "form_logic/spoken_result.h"

// The page's side of each operation, in page.js. Texts cross as UTF-8 with a
// length; a text handed back is the module's to free.
EM_JS(char*, PageBoxText, (const char* id), { return quillomarPage.boxText(UTF8ToString(id)); });
EM_JS(void, PageSetBoxText, (const char* id, const char* text, int length),
      { quillomarPage.setBoxText(UTF8ToString(id), UTF8ToString(text, length)); });
EM_JS(void, PageSetCaption,
      (const char* id, const char* caption, int length, const char* name, int nameLength), {
        quillomarPage.setCaption(UTF8ToString(id), UTF8ToString(caption, length),
                                 UTF8ToString(name, nameLength));
      });
EM_ASYNC_JS(void, PageShowError,
            (const char* prompt, int promptLength, const char* title, int titleLength), {
              await quillomarPage.showError(UTF8ToString(prompt, promptLength),
                                            UTF8ToString(title, titleLength));
            });
EM_JS(void, PageAnnounce, (const char* sentence, int length),
      { quillomarPage.announce(UTF8ToString(sentence, length)); });

namespace quillomar {
namespace {

// The id of a box's <input> element: its designer name.
const char* BoxId(InputField box) {
  switch (box) {
    case InputField::Text1: return "Text1";
    case InputField::Text2: return "Text2";
    case InputField::Text3: return "Text3";
    case InputField::Text4: return "Text4";
  }
  return "";
}

int Length(std::string_view text) { return static_cast<int>(text.size()); }

}  // namespace

std::string PageForm::InputText(InputField box) const {
  const std::unique_ptr<char, decltype(&std::free)> text(PageBoxText(BoxId(box)), &std::free);
  return text.get();
}

void PageForm::SetInputText(InputField box, std::string_view text) {
  PageSetBoxText(BoxId(box), text.data(), Length(text));
  recalculation_.RecalculateDip();
}

void PageForm::SetCaption(ResultLabel label, std::string_view caption) {
  // The symbol is drawn as a glyph and named as what it shows.
  const bool symbol = label == ResultLabel::Label6;
  const std::string_view name = symbol ? ProfileSymbolInWords(caption) : caption;
  PageSetCaption(symbol ? "Label6" : "Label2", caption.data(), Length(caption), name.data(),
                 Length(name));
}

void PageForm::ShowErrorMessage(std::string_view prompt, std::string_view title) {
  PageShowError(prompt.data(), Length(prompt), title.data(), Length(title));
}

void PageForm::Announce(std::string_view sentence) {
  PageAnnounce(sentence.data(), Length(sentence));
}

}  // namespace quillomar
