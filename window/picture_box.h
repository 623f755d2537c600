#pragma once

#include <QImage>
#include <QWidget>

namespace quillomar {

// Shows a picture stretched to fill the widget, without a border, and reports
// double-clicks. A single click does nothing. Drawn on white, the picture is
// shown on the dark page under a dark scheme (PictureUnderScheme).
class PictureBox : public QWidget {
  Q_OBJECT

 public:
  PictureBox(const QImage& picture, QWidget* parent);

 signals:
  void doubleClicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  QImage picture_;
  QImage shown_;
};

}  // namespace quillomar
