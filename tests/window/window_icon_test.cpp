#include "window/window_icon.h"

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QObject>
#include <QPoint>
#include <QSize>
#include <QtTest>

#include "colour_arithmetic/colour_contrast.h"
#include "window/form1.h"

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
  void everySizeShowsItsOwnPicture_data() { AddSizes(); }
  void everySizeShowsItsOwnPicture() {
    QFETCH(int, side);
    const QImage drawn(QString(":/icons/quillomar_%1.png").arg(side));
    QCOMPARE(drawn.size(), QSize(side, side));
    const QImage shown = icon_.pixmap(QSize(side, side), 1.0).toImage();
    QCOMPARE(shown.convertToFormat(QImage::Format_ARGB32), drawn.convertToFormat(QImage::Format_ARGB32));
  }

  // What the picture must show at every size, as a user sees it: a light
  // page under a dark band and in a dark frame, square at the top and
  // rounded off at the bottom.
  void everySizeShowsAPageInADarkFrame_data() { AddSizes(); }
  void everySizeShowsAPageInADarkFrame() {
    QFETCH(int, side);
    const QImage shown = icon_.pixmap(QSize(side, side), 1.0).toImage();
    const auto at = [&](double x, double y) {
      return shown.pixelColor(static_cast<int>(x * (side - 1)), static_cast<int>(y * (side - 1)));
    };
    const auto rgb = [](QColor c) { return Rgb{c.red(), c.green(), c.blue()}; };
    QCOMPARE(at(0, 1).alpha(), 0);
    QCOMPARE(at(1, 1).alpha(), 0);
    const QColor page = at(0.75, 0.33);
    QVERIFY2(RelativeLuminance(rgb(page)) > 0.8, "the page is not light");
    for (const QColor frame : {at(0, 0), at(1, 0), at(0.5, 0.1), at(0.5, 1)}) {
      QCOMPARE(frame.alpha(), 255);
      QVERIFY2(ContrastRatio(rgb(frame), rgb(page)) > 7, "the frame does not stand out from the page");
    }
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

  // The window has its icon once it has drawn itself, or once it is
  // minimised, whichever comes first.
  void theWindowGetsItsIcon() {
    Form1 shown;
    shown.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown));
    QTRY_VERIFY(!shown.windowIcon().isNull());
    QCOMPARE(shown.windowIcon().availableSizes(), icon_.availableSizes());

    Form1 minimised;
    minimised.showMinimized();
    QVERIFY(!minimised.windowIcon().isNull());
  }

 private:
  // Every size the desktop's icon theme has.
  static void AddSizes() {
    QTest::addColumn<int>("side");
    for (const int side : {16, 22, 24, 32, 48, 64, 128, 256}) {
      QTest::newRow(qPrintable(QString::number(side))) << side;
    }
  }

  QIcon icon_;
};

}  // namespace quillomar

QTEST_MAIN(quillomar::WindowIconTest)
#include "window_icon_test.moc"
