#include "tests/support/drawn_contrast.h"

#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QRegion>

#include "colour_arithmetic/colour_contrast.h"
#include "window/form1_layout.h"

namespace quillomar {
namespace {

Rgb ToRgb(QRgb pixel) { return {qRed(pixel), qGreen(pixel), qBlue(pixel)}; }

double Ratio(QRgb a, QRgb b) { return ContrastRatio(ToRgb(a), ToRgb(b)); }

// What of the control shows: its rectangle less its siblings stacked above.
QRegion Uncovered(const QWidget& control, const QRect& rect) {
  QRegion region(rect);
  bool above = false;
  for (const QObject* sibling : control.parentWidget()->children()) {
    if (sibling == &control) {
      above = true;
    } else if (const auto* widget = qobject_cast<const QWidget*>(sibling); above && widget) {
      region -= widget->geometry();
    }
  }
  return region;
}

DrawnContrast MeasureText(const QWidget& control, const QRegion& region, const QImage& image,
                          double minimum) {
  QHash<QRgb, int> counts;
  for (const QRect& rect : region) {
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
      for (int x = rect.left(); x <= rect.right(); ++x) ++counts[image.pixel(x, y)];
    }
  }
  QRgb behind = 0;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
    if (it.value() > counts.value(behind)) behind = it.key();
  }
  QRgb drawn = behind;
  for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
    if (Ratio(it.key(), behind) > Ratio(drawn, behind)) drawn = it.key();
  }
  return {control.objectName(), QColor(drawn), QColor(behind), Ratio(drawn, behind), minimum};
}

DrawnContrast MeasureLine(const QWidget& line, const QImage& image, const QImage& page) {
  DrawnContrast least{line.objectName(), {}, {}, 22.0, 3.0};  // above any ratio
  for (const QRect& rect : Uncovered(line, line.geometry())) {
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
      for (int x = rect.left(); x <= rect.right(); ++x) {
        const double ratio = Ratio(image.pixel(x, y), page.pixel(x, y));
        if (ratio < least.ratio) {
          least = {line.objectName(), image.pixelColor(x, y), page.pixelColor(x, y), ratio, 3.0};
        }
      }
    }
  }
  return least;
}

}  // namespace

QImage RenderedPage(QWidget& form) {
  QImage page(form.size(), QImage::Format_RGB32);
  form.render(&page, {}, {}, QWidget::DrawWindowBackground);
  return page;
}

QSet<QRgb> UncoveredPageColours(const QWidget& form, const QImage& image) {
  QRegion page(form.rect());
  for (const QWidget* control : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    page -= control->geometry();
  }
  QSet<QRgb> colours;
  for (const QRect& rect : page) {
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
      for (int x = rect.left(); x <= rect.right(); ++x) colours << image.pixel(x, y);
    }
  }
  return colours;
}

QList<DrawnContrast> MeasureDrawnContrast(QWidget& form, const QImage& image) {
  QList<DrawnContrast> measured;
  for (const LabelLayout& layout : FormLabels()) {
    const auto* label = form.findChild<QLabel*>(QString::fromUtf8(layout.name));
    // Text in a system colour must keep 4.5:1; the fixed navy and red, 3:1.
    const double minimum = (layout.textColour & 0x80000000) != 0 ? 4.5 : 3.0;
    measured << MeasureText(*label, Uncovered(*label, label->geometry()), image, minimum);
  }
  for (const InputBoxLayout& layout : FormInputBoxes()) {
    const auto* box = form.findChild<QLineEdit*>(QString::fromUtf8(layout.name));
    // Inside the sunken frame and the focus frame that some styles draw.
    const QRect inside = box->geometry().adjusted(4, 4, -4, -4);
    measured << MeasureText(*box, Uncovered(*box, inside), image, 4.5);
  }
  const QImage page = RenderedPage(form);
  for (const LineLayout& layout : FormLines()) {
    measured << MeasureLine(*form.findChild<QWidget*>(QString::fromUtf8(layout.name)), image, page);
  }
  return measured;
}

}  // namespace quillomar
