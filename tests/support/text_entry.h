#pragma once

#include <QLineEdit>
#include <QMetaType>
#include <QString>

namespace quillomar {

// How a text gets into a box.
enum class Entry { Typed, InputMethod, Pasted, ContextMenu, MiddleClick, Dropped };

// Whether the platform offers that way of entering text: the offscreen one
// has no selection for a middle click to paste.
bool Offered(Entry entry);

// Enters `text` into the box at its caret, as a user would that way; typed,
// it is one key a character, as a full-width keyboard layout sends it. The
// context menu's Paste is chosen by its access key in Qt's Chinese texts;
// false, with a warning, where the menu does not open or is not in Chinese.
[[nodiscard]] bool Enter(QLineEdit* edit, Entry entry, const QString& text);

}  // namespace quillomar

Q_DECLARE_METATYPE(quillomar::Entry)
