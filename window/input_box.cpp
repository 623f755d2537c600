#include "window/input_box.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>

#include "window/typed_insertion.h"

namespace quillomar {
namespace {

// Pastes the clipboard's text as the box inserts it (TypedInsertion); false
// when that is the text itself and the box may paste it on its own, which
// also keeps the paste an undo step apart from the typing before it.
bool PasteConverted(QLineEdit& box, QClipboard::Mode mode) {
  const QString text = QGuiApplication::clipboard()->text(mode);
  // The primary selection is pasted at the caret, not over the box's selection.
  const bool overSelection = mode == QClipboard::Clipboard;
  const QString inserted = TypedInsertion(box, text, overSelection ? box.selectedText().size() : 0);
  if (inserted == text) return false;
  if (!overSelection) box.deselect();
  box.insert(inserted);
  return true;
}

// Whether a key's text is text for the box, as Qt's edit boxes decide it: a
// control character (Backspace's, Enter's) or a key held with Ctrl is a
// command, whatever text it carries.
bool IsTypedText(const QKeyEvent& event) {
  const QString text = event.text();
  const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
  return !text.isEmpty() && text.front().category() != QChar::Other_Control &&
         modifiers != Qt::ControlModifier && modifiers != (Qt::ControlModifier | Qt::ShiftModifier);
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
  const QString typed = event->text();
  const QString inserted =
      IsTypedText(*event) ? TypedInsertion(*this, typed, selectedText().size()) : typed;
  if (inserted == typed) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  if (inserted.isEmpty()) {  // the box is full
    event->accept();
    return;
  }
  QKeyEvent narrow(event->type(), event->key(), event->modifiers(), event->nativeScanCode(),
                   event->nativeVirtualKey(), event->nativeModifiers(), inserted,
                   event->isAutoRepeat(), static_cast<quint16>(event->count()), event->device());
  QLineEdit::keyPressEvent(&narrow);
  event->setAccepted(narrow.isAccepted());
}

void InputBox::inputMethodEvent(QInputMethodEvent* event) {
  const QString inserted = TypedInsertion(*this, event->commitString(),
                                          selectedText().size() + event->replacementLength());
  if (inserted == event->commitString()) {
    QLineEdit::inputMethodEvent(event);
    return;
  }
  QInputMethodEvent narrow(event->preeditString(), event->attributes());
  narrow.setCommitString(inserted, event->replacementStart(), event->replacementLength());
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
  const bool hasText = dropped != nullptr && dropped->hasText();
  // A drop inserts at the drop point, over nothing.
  const QString inserted = hasText ? TypedInsertion(*this, dropped->text(), 0) : QString();
  if (!hasText || inserted == dropped->text()) {
    QLineEdit::dropEvent(event);
    return;
  }
  QMimeData converted;
  converted.setText(inserted);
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
