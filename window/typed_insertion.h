#pragma once

#include <QLineEdit>
#include <QString>

namespace quillomar {

// What `box` inserts when `typed` arrives in place of `removed` of its
// characters (its selection, or what an input method replaces): `typed` with
// the full-width characters of a numeral in their ASCII forms, cut to what
// fits the box's maximum length without splitting a surrogate pair, as the
// web page inserts it too (TypedInsertion of form_logic/typed_text.h).
QString TypedInsertion(const QLineEdit& box, const QString& typed, qsizetype removed);

}  // namespace quillomar
