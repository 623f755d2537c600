#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QObject>
#include <QProcess>
#include <QSize>
#include <QString>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdlib>

#include "tests/support/image_difference.h"

namespace quillomar {
namespace {

const QString kAssetsDir = QUILLOMAR_ASSETS_DIR;
const QString kIconsDir = kAssetsDir + "/icons";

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

QString ThemeIconPath(int side) { return QString("%1/quillomar_%2.png").arg(kIconsDir).arg(side); }

// Pixels that differ in colour where `b` is opaque.
int DifferingOpaquePixels(const QImage& a, const QImage& b) {
  int count = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      count += qAlpha(b.pixel(x, y)) == 255 && a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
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
  // The program file's icon holds every size Windows shows, smallest first,
  // as Qt's own ICO reader finds them: the theme's picture where the theme
  // has that size, and otherwise one that looks like its neighbours.
  void icoFileHoldsEverySizeWindowsShows() {
    QImageReader ico(kAssetsDir + "/quillomar.ico");
    QList<int> sides;
    for (int i = 0; i < ico.imageCount(); ++i) {
      QVERIFY(ico.jumpToImage(i));
      const QImage image = Premultiplied(ico.read());
      QCOMPARE(image.width(), image.height());
      sides << image.width();
      const QImage theme(ThemeIconPath(image.width()));
      if (image.width() == 32) {
        // Qt reads the 24-bit colours but not the mask, so it shows the
        // rounded corners black; the colours are the theme's.
        QCOMPARE(DifferingOpaquePixels(image, Premultiplied(theme)), 0);
      } else if (!theme.isNull()) {
        QCOMPARE(DifferingPixels(image, Premultiplied(theme), 0), 0);
      } else {
        // Like the theme's next larger picture scaled down to its size: line
        // widths are chosen per size, so edges differ, but a picture upside
        // down or with red and blue swapped would differ by far more.
        int larger = image.width() + 1;
        while (!QFile::exists(ThemeIconPath(larger))) ++larger;
        const QImage neighbour = Premultiplied(
            QImage(ThemeIconPath(larger))
                .scaled(image.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        const double difference = MeanDifference(image, neighbour);
        qInfo("the %d-pixel image differs from the %d-pixel one by %.1f on average", image.width(),
              larger, difference);
        QVERIFY(difference < 20);
        QCOMPARE(qAlpha(image.pixel(0, image.height() - 1)), 0);  // a rounded corner
      }
    }
    QCOMPARE(sides, (QList<int>{16, 20, 24, 32, 40, 48, 64, 256}));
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
    const QImage largest = Premultiplied(QImage(ThemeIconPath(256)));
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
