#include "tests/support/message_watchdog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QtTest>
#include <utility>

namespace quillomar {

QString Caption(const QWidget* form, const char* name) {
  return form->findChild<QLabel*>(QString::fromLatin1(name))->text();
}

MessageWatchdog::MessageWatchdog(const QWidget* form) : form_(form) {
  connect(&timer_, &QTimer::timeout, this, &MessageWatchdog::DismissMessage);
  timer_.start(10);
}

QList<ShownMessage> MessageWatchdog::Take() { return std::exchange(shown_, {}); }

void MessageWatchdog::DismissMessage() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (box == nullptr || !box->isVisible()) return;
  QAbstractButton* ok = box->button(QMessageBox::Ok);
  shown_.push_back({box->windowTitle(), box->text(), box->icon(), ok ? ok->text() : QString(),
                    Caption(form_, "Label2"), Caption(form_, "Label6"), box->width()});
  if (ok != nullptr && box->buttons().size() == 1) {
    QTest::mouseClick(ok, Qt::LeftButton);
  } else {
    box->reject();  // not a message of ours; the test will say so
  }
}

}  // namespace quillomar
