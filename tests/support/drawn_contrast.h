#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QSet>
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

// What `form` draws of itself, without its controls: the background picture
// as the colour scheme shows it, and the button face beyond it.
QImage RenderedPage(QWidget& form);

// The colours that `image`, the form drawn as above, shows where no control
// covers the form's own page.
QSet<QRgb> UncoveredPageColours(const QWidget& form, const QImage& image);

// Reads every caption, input box text and frame line of `form` from `image`,
// the form's client area drawn at one pixel per device-independent pixel.
// A caption's colour is its pixel that stands out most from the colour that
// fills most of its rectangle; a line is read where it shows least on the
// page behind it (RenderedPage).
QList<DrawnContrast> MeasureDrawnContrast(QWidget& form, const QImage& image);

}  // namespace quillomar
