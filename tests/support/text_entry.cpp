#include "tests/support/text_entry.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QtTest>
#include <algorithm>

namespace quillomar {
namespace {

bool PasteFromContextMenu(QLineEdit* edit, const QString& text) {
  QGuiApplication::clipboard()->setText(text);
  QContextMenuEvent open(QContextMenuEvent::Keyboard, edit->rect().center(),
                         edit->mapToGlobal(edit->rect().center()));
  QApplication::sendEvent(edit, &open);
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  if (menu == nullptr) {
    qWarning("the box's context menu did not open");
    return false;
  }
  const QList<QAction*> actions = menu->actions();
  if (std::ranges::none_of(actions, [](const QAction* action) {
        return action->text().startsWith(QStringLiteral("粘贴(&P)"));
      })) {
    qWarning("the box's context menu is not in Chinese");
    menu->close();
    return false;
  }
  QTest::keyClick(menu, Qt::Key_P);  // the entry's access key, as a user would choose it
  return !menu->isVisible();
}

}  // namespace

bool Offered(Entry entry) {
  return entry != Entry::MiddleClick || QGuiApplication::clipboard()->supportsSelection();
}

bool Enter(QLineEdit* edit, Entry entry, const QString& text) {
  edit->setFocus();
  switch (entry) {
    case Entry::Typed:
      for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Press, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
      }
      return true;
    case Entry::InputMethod: {
      QInputMethodEvent commit;
      commit.setCommitString(text);
      QApplication::sendEvent(edit, &commit);
      return true;
    }
    case Entry::Pasted:
      QGuiApplication::clipboard()->setText(text);
      QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
      return true;
    case Entry::ContextMenu: return PasteFromContextMenu(edit, text);
    case Entry::MiddleClick:
      QGuiApplication::clipboard()->setText(text, QClipboard::Selection);
      QTest::mouseClick(edit, Qt::MiddleButton, Qt::NoModifier,
                        edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().center());
      return true;
    case Entry::Dropped: {
      QMimeData dragged;
      dragged.setText(text);
      QDropEvent drop(QPointF(edit->rect().center()), Qt::CopyAction, &dragged, Qt::LeftButton,
                      Qt::NoModifier);
      // Straight to the box: outside a drag the application passes no drop on.
      static_cast<QObject*>(edit)->event(&drop);
      return true;
    }
  }
  return false;
}

}  // namespace quillomar
