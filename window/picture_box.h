#pragma once

#include <QPixmap>
#include <QWidget>

namespace quillomar {

// Shows a picture stretched to fill the widget, without a border, and reports
// double-clicks. A single click does nothing.
class PictureBox : public QWidget {
  Q_OBJECT

 public:
  PictureBox(const QPixmap& picture, QWidget* parent);

 signals:
  void doubleClicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  QPixmap picture_;
};

}  // namespace quillomar
