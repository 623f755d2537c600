#include <QImage>
#include <QLabel>
#include <QtTest>

#include "tests/support/image_difference.h"
#include "window/form1.h"
#include "window/form_fonts.h"

namespace quillomar {

// Run at a scale factor of 1.5, as on a 144 dpi screen.
class HighDpiTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    ChooseChineseFaces();
    QCOMPARE(qApp->devicePixelRatio(), 1.5);
  }

  void theWindowScalesAsAWhole() {
    Form1 form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QImage image = form.grab().toImage();
    QCOMPARE(image.size(), QSize(534, 534));

    // The logo is stretched over its 67 x 67 pixels, now 100.5 x 100.5 on
    // the screen: the drawing must fill them rather than keep the unscaled
    // size.
    const QRect logo = form.findChild<QWidget*>("Image1")->geometry();
    const QImage drawn = image.copy(QRect(logo.topLeft() * 1.5, QSize(100, 100)));
    const QImage expected = QImage(":/logo.ppm")
                                .scaled(drawn.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                .convertToFormat(drawn.format());
    QVERIFY2(MeanDifference(drawn, expected) < 9, "the logo is not drawn at the scaled size");
  }

  void everyCaptionFitsOnOneLine() {
    Form1 form;
    for (const QLabel* label : form.findChildren<QLabel*>()) {
      const QFontMetricsF metrics(label->font(), &form);
      QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->width(),
               qPrintable(label->objectName() + " does not fit: " + label->text()));
    }
  }
};

}  // namespace quillomar

QTEST_MAIN(quillomar::HighDpiTest)
#include "high_dpi_test.moc"
