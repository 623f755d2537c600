#include "window/message_box.h"

namespace quillomar {

void ShowMessage(QWidget* parent, const QString& prompt, const QString& title,
                 QMessageBox::Icon icon) {
  // Shown with plain line feeds: a CR that is not part of a CR LF pair would
  // draw as a glyph of its own, so none is left to chance.
  QString shown = prompt;
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QMessageBox box(icon, title, shown, QMessageBox::Ok, parent);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace quillomar
