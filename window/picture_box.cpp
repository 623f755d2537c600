#include "window/picture_box.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include "window/colours/dark_picture.h"

namespace quillomar {

PictureBox::PictureBox(const QImage& picture, QWidget* parent)
    : QWidget(parent), picture_(picture), shown_(PictureUnderScheme(picture_, palette())) {}

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(rect(), shown_);
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit doubleClicked();
}

void PictureBox::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() != QEvent::PaletteChange) return;
  shown_ = PictureUnderScheme(picture_, palette());
  update();
}

}  // namespace quillomar
