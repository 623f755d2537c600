#pragma once

#include <QLineEdit>

class QMenu;

namespace quillomar {

// An edit box that inserts what is typed, committed by an input method,
// pasted or dropped as the web page's box does (TypedInsertion): the
// full-width characters of a numeral as their ASCII forms, cut to the
// maximum length without splitting a surrogate pair. The text is converted
// and cut before the box inserts it, so one entry is still one change and one
// undo step, and the caret ends after what was inserted.
class InputBox : public QLineEdit {
  Q_OBJECT

 public:
  explicit InputBox(QWidget* parent = nullptr);

  // Pastes the clipboard's text, converted.
  void Paste();

  // Makes the Paste entry of `menu`, the box's standard context menu, paste
  // converted (Paste); false where it finds no such entry.
  bool TakeOverMenuPaste(QMenu& menu);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
};

}  // namespace quillomar
