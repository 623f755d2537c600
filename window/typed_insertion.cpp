#include "window/typed_insertion.h"

#include <algorithm>

#include "form_logic/typed_text.h"

namespace quillomar {

QString TypedInsertion(const QLineEdit& box, const QString& typed, qsizetype removed) {
  const qsizetype length = box.text().size();
  return QString::fromStdU16String(
      TypedInsertion(typed.toStdU16String(), static_cast<std::size_t>(length),
                     static_cast<std::size_t>(std::clamp<qsizetype>(removed, 0, length)),
                     static_cast<std::size_t>(box.maxLength())));
}

}  // namespace quillomar
