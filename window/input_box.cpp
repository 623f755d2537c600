#include "window/input_box.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

#include "window/numeral_characters.h"

namespace quillomar {
namespace {

// Pastes the clipboard's text, converted; false
// when there is nothing to convert and the box may paste it on its own, which
// also keeps the paste an undo step apart from the typing before it.
bool PasteConverted(QLineEdit& box, QClipboard::Mode mode) {
  const QString text = QGuiApplication::clipboard()->text(mode);
  const QString converted = AsciiNumeralCharacters(text);
  if (converted == text) return false;
  if (mode == QClipboard::Selection) box.deselect();  // pasted at the caret, not over it
  box.insert(converted);
  return true;
}

}  // namespace

InputBox::InputBox(QWidget* parent) : QLineEdit(parent) {}

void InputBox::Paste() {
  if (!PasteConverted(*this, QClipboard::Clipboard)) paste();
}

void InputBox::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Paste)) {
    Paste();
    event->accept();
    return;
  }
  const QString converted = AsciiNumeralCharacters(event->text());
  if (converted == event->text()) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  QKeyEvent narrow(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                   event->nativeVirtualKey(), event->nativeModifiers(), converted,
                   event->isAutoRepeat(), static_cast<quint16>(event->count()), event->device());
  QLineEdit::keyPressEvent(&narrow);
  event->setAccepted(narrow.isAccepted());
}

void InputBox::inputMethodEvent(QInputMethodEvent* event) {
  const QString converted = AsciiNumeralCharacters(event->commitString());
  if (converted == event->commitString()) {
    QLineEdit::inputMethodEvent(event);
    return;
  }
  QInputMethodEvent narrow(event->preeditString(), event->attributes());
  narrow.setCommitString(converted, event->replacementStart(), event->replacementLength());
  QLineEdit::inputMethodEvent(&narrow);
  event->setAccepted(narrow.isAccepted());
}

void InputBox::mouseReleaseEvent(QMouseEvent* event) {
  // A middle click pastes the primary selection where the system has one.
  const bool pastesSelection =
      event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection();
  if (pastesSelection && PasteConverted(*this, QClipboard::Selection)) {
    event->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
}

void InputBox::dropEvent(QDropEvent* event) {
  const QMimeData* dropped = event->mimeData();
  if (dropped == nullptr || !dropped->hasText() ||
      AsciiNumeralCharacters(dropped->text()) == dropped->text()) {
    QLineEdit::dropEvent(event);
    return;
  }
  QMimeData converted;
  converted.setText(AsciiNumeralCharacters(dropped->text()));
  QDropEvent narrow(event->position(), event->possibleActions(), &converted, event->buttons(),
                    event->modifiers(), event->type());
  narrow.setDropAction(event->dropAction());
  QLineEdit::dropEvent(&narrow);
  event->setDropAction(narrow.dropAction());
  event->setAccepted(narrow.isAccepted());
}

bool InputBox::TakeOverMenuPaste(QMenu& menu) {
  // The entry is known by what it is, whatever its caption in the user's
  // language: later Qt versions name it edit-paste, and Qt 6.4 leaves it
  // unnamed but connects it to the box's paste() by the names of the signal
  // and the slot. Only that one connection is undone.
  for (QAction* action : menu.actions()) {
    const bool found = action->objectName() == QLatin1String("edit-paste")
                           ? disconnect(action, &QAction::triggered, this, nullptr)
                           : disconnect(action, SIGNAL(triggered()), this, SLOT(paste()));
    if (found) {
      connect(action, &QAction::triggered, this, &InputBox::Paste);
      return true;
    }
  }
  return false;
}

void InputBox::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  TakeOverMenuPaste(*menu);
  menu->popup(event->globalPos());
}

}  // namespace quillomar
