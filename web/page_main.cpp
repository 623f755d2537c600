// The calculator's module in the web page: the page's script starts it once
// and calls it on every change of an input box, and for what a box inserts
// of what is typed into it.
#include <emscripten/emscripten.h>

#include <optional>
#include <string>

#include "web/page_form.h"
#include "form_logic/typed_text.h"

namespace {

std::optional<quillomar::PageForm> form;

}  // namespace

extern "C" {

// `decimalMark`, UTF-8, is that of the browser's language.
EMSCRIPTEN_KEEPALIVE void quillomar_start(const char* decimalMark) { form.emplace(decimalMark); }

EMSCRIPTEN_KEEPALIVE void quillomar_changed() { form->Changed(); }

// TypedInsertion of `typed`, `typedLength` UTF-16 units, as a NUL-terminated
// UTF-16 text that stays valid until the next call.
EMSCRIPTEN_KEEPALIVE const char16_t* quillomar_typed_insertion(const char16_t* typed,
                                                               int typedLength, int length,
                                                               int selected, int maxLength) {
  static std::u16string inserted;
  inserted = quillomar::TypedInsertion(
      std::u16string_view(typed, static_cast<std::size_t>(typedLength)),
      static_cast<std::size_t>(length), static_cast<std::size_t>(selected),
      static_cast<std::size_t>(maxLength));
  return inserted.c_str();
}

}  // extern "C"
