#include "window/window_icon.h"

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QObject>
#include <QPoint>
#include <QSize>
#include <QtTest>

namespace quillomar {

class WindowIconTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    icon_ = WindowIcon();
    QVERIFY2(!icon_.isNull(), "no :/icons resources");
  }

  // A title bar, a task bar and a high-dpi screen each get the picture drawn
  // for their size, not another one scaled.
  void everySizeShowsItsOwnPicture_data() {
    QTest::addColumn<int>("side");
    for (const int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
      QTest::newRow(qPrintable(QString::number(side))) << side;
    }
  }

  void everySizeShowsItsOwnPicture() {
    QFETCH(int, side);
    const QImage drawn(QString(":/icons/quillomar_%1.png").arg(side));
    QCOMPARE(drawn.size(), QSize(side, side));
    const QImage shown = icon_.pixmap(QSize(side, side), 1.0).toImage();
    QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32), drawn.convertToFormat(QImage::Format_ARGB32));
  }

  // Between two pictures, the larger is scaled down; beyond the largest, it
  // is given as it is.
  void otherSizes_data() {
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("shown");
    QTest::newRow("between 16 and 22") << 20 << 20;
    QTest::newRow("between 128 and 256") << 200 << 200;
    QTest::newRow("beyond 256") << 512 << 256;
  }

  void otherSizes() {
    QFETCH(int, asked);
    QFETCH(int, shown);
    const QPixmap pixmap = icon_.pixmap(QSize(asked, asked), 1.0);
    QCOMPARE(pixmap.size(), QSize(shown, shown));
    QCOMPARE(icon_.actualSize(QSize(asked, asked)), QSize(shown, shown));
  }

  void pixels_data() {
    const QColor transparent(0, 0, 0, 0);
    const QColor navy(0, 0, 128);
    const QColor ivory(255, 251, 240);
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("lower left corner") << QPoint(0, 31) << transparent;
    QTest::newRow("lower right corner") << QPoint(31, 31) << transparent;
    QTest::newRow("square upper left corner") << QPoint(0, 0) << navy;
    QTest::newRow("square upper right corner") << QPoint(31, 0) << navy;
    QTest::newRow("band") << QPoint(16, 3) << navy;
    QTest::newRow("bottom edge between the corners") << QPoint(16, 31) << navy;
    QTest::newRow("panel above the strata") << QPoint(24, 11) << ivory;
  }

  void pixels() {
    QFETCH(QPoint, at);
    QFETCH(QColor, expected);
    QCOMPARE(icon_.pixmap(QSize(32, 32), 1.0).toImage().pixelColor(at), expected);
  }

 private:
  QIcon icon_;
};

}  // namespace quillomar

QTEST_MAIN(quillomar::WindowIconTest)
#include "window_icon_test.moc"
