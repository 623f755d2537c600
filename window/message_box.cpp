#include "window/message_box.h"

namespace quillomar {

void ShowMessage(QWidget* parent, const QString& prompt, const QString& title,
                 QMessageBox::Icon icon) {
  // A plain-text label would draw the CR of a CR LF as a second break.
  QString shown = prompt;
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QMessageBox box(icon, title, shown, QMessageBox::Ok, parent);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace quillomar
