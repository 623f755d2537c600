#include "window/message_box.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QSpacerItem>

namespace quillomar {
namespace {

// Room that a window manager's caption bar takes beside the title: the
// window's icon, up to three buttons and the margins between them (pixels).
constexpr int kCaptionButtonsRoom = 120;

// The width a caption bar needs to show `title` whole. Window managers draw
// titles in the desktop's title-bar font, often bold; Qt knows that font as
// the one of its own title bars, or else as the user-interface font.
int CaptionWidth(const QString& title) {
  QFont font = QApplication::font("QMdiSubWindowTitleBar");
  font.setBold(true);
  return QFontMetrics(font).horizontalAdvance(title) + kCaptionButtonsRoom;
}

}  // namespace

void ShowMessage(QWidget* parent, const QString& prompt, const QString& title,
                 QMessageBox::Icon icon) {
  // The About text breaks its lines with CR LF, and the CR of each pair would
  // draw as a glyph of its own; each pair becomes a plain line feed.
  QString shown = prompt;
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QMessageBox box(icon, title, shown, QMessageBox::Ok, parent);
  box.setTextFormat(Qt::PlainText);
  // A message box sizes itself to its text and fixes that size, so a short
  // prompt under a longer title would have the title cut; a strut across its
  // layout keeps it as wide as the caption bar needs.
  if (auto* layout = qobject_cast<QGridLayout*>(box.layout())) {
    const int margins = layout->contentsMargins().left() + layout->contentsMargins().right();
    layout->addItem(new QSpacerItem(CaptionWidth(title) - margins, 0), layout->rowCount(), 0, 1,
                    layout->columnCount());
  }
  box.exec();
}

}  // namespace quillomar
