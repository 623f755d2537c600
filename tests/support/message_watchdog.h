#pragma once

#include <QList>
#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <QWidget>

namespace quillomar {

// The caption of the label of `form` with that object name.
QString Caption(const QWidget* form, const char* name);

// A modal message the window showed, and the results it covered.
struct ShownMessage {
  QString title;
  QString text;
  QMessageBox::Icon icon;
  QString okText;
  QString label2;
  QString label6;
  int width;  // of the message box, without the frame (pixels)
};

// Dismisses every modal message with a click on its OK button, as a user
// would, and keeps what it showed. Without it a message would wait for a
// click forever and hang the test.
class MessageWatchdog : public QObject {
 public:
  explicit MessageWatchdog(const QWidget* form);

  // The messages shown since the last call.
  QList<ShownMessage> Take();

 private:
  void DismissMessage();

  const QWidget* form_;
  QTimer timer_;
  QList<ShownMessage> shown_;
};

}  // namespace quillomar
