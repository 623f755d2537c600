#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>
#include <QWidget>

namespace quillomar {

// How a control of the form shows as drawn: its text or line colour, what
// lies behind it, their contrast ratio and the least ratio it must keep.
struct DrawnContrast {
  QString name;
  QColor drawn;
  QColor behind;
  double ratio;
  double minimum;
};

// Reads every caption, input box text and frame line of `form` from `image`,
// the form's client area drawn at one pixel per device-independent pixel.
// A caption's colour is its pixel that stands out most from the colour that
// fills most of its rectangle; a line is read where it shows least on the
// background picture behind it.
QList<DrawnContrast> MeasureDrawnContrast(const QWidget& form, const QImage& image);

}  // namespace quillomar
