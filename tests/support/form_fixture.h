#pragma once

#include <QLineEdit>
#include <QString>
#include <memory>

#include "tests/support/message_watchdog.h"
#include "window/form1.h"

namespace quillomar {

// The window as a user finds it: a Form1, shown and active, with a watchdog
// that answers its messages. A window test derives from it, opens the form in
// init() and closes it in cleanup().
class FormFixture {
 protected:
  // Builds and shows the window; false if it does not become active.
  [[nodiscard]] bool OpenForm();
  // Drops the window; false, with a warning for each, if it showed messages
  // that no test took from the watchdog.
  [[nodiscard]] bool CloseForm();

  QLineEdit* Box(const QString& name) const;
  // A display text written with a point, as the locale the test runs in
  // writes it.
  static QString InLocale(QString text);

  std::unique_ptr<Form1> form_;
  std::unique_ptr<MessageWatchdog> watchdog_;
};

}  // namespace quillomar
