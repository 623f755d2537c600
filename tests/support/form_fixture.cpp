#include "tests/support/form_fixture.h"

#include <QLocale>
#include <QtTest>

namespace quillomar {

bool FormFixture::OpenForm() {
  form_ = std::make_unique<Form1>();
  watchdog_ = std::make_unique<MessageWatchdog>(form_.get());
  form_->show();
  // Where no window manager activates it, as on a bare X server.
  form_->activateWindow();
  return QTest::qWaitForWindowActive(form_.get());
}

bool FormFixture::CloseForm() {
  const QList<ShownMessage> unexpected = watchdog_->Take();
  watchdog_.reset();
  form_.reset();
  for (const ShownMessage& message : unexpected) {
    qWarning() << "unexpected message:" << message.title << message.text;
  }
  return unexpected.isEmpty();
}

QLineEdit* FormFixture::Box(const QString& name) const {
  return form_->findChild<QLineEdit*>(name);
}

QString FormFixture::InLocale(QString text) {
  return text.replace('.', QLocale().decimalPoint());
}

}  // namespace quillomar
