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
    const QIcon icon = WindowIcon();
    QVERIFY2(!icon.isNull(), "no :/quillomar.ico resource");
    picture_ = icon.pixmap(QSize(32, 32)).toImage();
    QCOMPARE(picture_.size(), QSize(32, 32));
  }

  void pixels_data() {
    const QColor transparent(0, 0, 0, 0);
    const QColor navy(0, 0, 128);
    const QColor ivory(255, 251, 240);
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("lower left corner") << QPoint(0, 31) << transparent;
    QTest::newRow("lower right corner") << QPoint(31, 31) << transparent;
    // The mask is stored bottom row first; read top down, these would vanish.
    QTest::newRow("square upper left corner") << QPoint(0, 0) << navy;
    QTest::newRow("square upper right corner") << QPoint(31, 0) << navy;
    QTest::newRow("band") << QPoint(16, 3) << navy;
    QTest::newRow("bottom edge between the corners") << QPoint(16, 31) << navy;
    QTest::newRow("panel above the strata") << QPoint(24, 11) << ivory;
  }

  void pixels() {
    QFETCH(QPoint, at);
    QFETCH(QColor, expected);
    QCOMPARE(picture_.pixelColor(at), expected);
  }

 private:
  QImage picture_;
};

}  // namespace quillomar

QTEST_MAIN(quillomar::WindowIconTest)
#include "window_icon_test.moc"
