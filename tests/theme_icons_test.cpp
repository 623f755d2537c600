#include "window/window_icon.h"

#include <QIcon>
#include <QImage>
#include <QObject>
#include <QProcess>
#include <QSize>
#include <QString>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdlib>

namespace quillomar {
namespace {

const QString kIconsDir = QUILLOMAR_ICONS_DIR;

// Pixels whose colour or alpha differ by more than `tolerance` in any channel.
int DifferingPixels(const QImage& a, const QImage& b, int tolerance) {
  int count = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y);
      const QRgb q = b.pixel(x, y);
      const bool differs = std::abs(qRed(p) - qRed(q)) > tolerance ||
                           std::abs(qGreen(p) - qGreen(q)) > tolerance ||
                           std::abs(qBlue(p) - qBlue(q)) > tolerance ||
                           std::abs(qAlpha(p) - qAlpha(q)) > tolerance;
      count += differs ? 1 : 0;
    }
  }
  return count;
}

QImage Premultiplied(const QImage& image) {
  return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

class ThemeIconsTest : public QObject {
  Q_OBJECT

 private slots:
  // The theme's 32-pixel icon is the window's own, pixel for pixel.
  void themeIconAt32IsTheWindowIcon() {
    const QImage window = WindowIcon().pixmap(QSize(32, 32), 1.0).toImage();
    const QImage theme(kIconsDir + "/quillomar_32.png");
    QCOMPARE(theme.size(), QSize(32, 32));
    QCOMPARE(DifferingPixels(Premultiplied(window), Premultiplied(theme), 0), 0);
  }

  // The scalable icon as a desktop renders it, with librsvg, looks like the
  // 256-pixel one: only the antialiased pixels along edges may differ, and
  // those a little.
  void scalableIconRendersLikeTheLargest() {
    QTemporaryDir work;
    QVERIFY(work.isValid());
    const QString rendered = work.filePath("scalable.png");
    QProcess rsvg;
    rsvg.start("rsvg-convert", {"--width", "256", "--height", "256", "--output", rendered,
                                kIconsDir + "/quillomar.svg"});
    QVERIFY2(rsvg.waitForFinished(60000), "rsvg-convert did not finish");
    QVERIFY2(rsvg.exitStatus() == QProcess::NormalExit && rsvg.exitCode() == 0,
             rsvg.readAllStandardError().constData());

    const QImage scalable = Premultiplied(QImage(rendered));
    const QImage largest = Premultiplied(QImage(kIconsDir + "/quillomar_256.png"));
    QCOMPARE(scalable.size(), QSize(256, 256));
    QCOMPARE(largest.size(), QSize(256, 256));
    const int pixels = 256 * 256;
    QVERIFY2(DifferingPixels(scalable, largest, 8) < pixels / 50,
             qPrintable(QString("%1 pixels differ").arg(DifferingPixels(scalable, largest, 8))));
    QVERIFY2(DifferingPixels(scalable, largest, 64) < pixels / 500,
             qPrintable(QString("%1 pixels differ much").arg(DifferingPixels(scalable, largest, 64))));
  }
};

}  // namespace quillomar

QTEST_MAIN(quillomar::ThemeIconsTest)
#include "theme_icons_test.moc"
