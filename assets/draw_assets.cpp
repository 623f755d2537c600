// Draws the program's pictures into a folder: the background, the logo, the
// program file's ICO icon with every size Windows shows, and the icon at every
// size of the desktop's icon theme in icons/, which the window uses too; and
// the forms in which the window shows the two JPEG pictures, decoded once
// here: the logo as a PPM file, its pixels as they are, which Qt reads some
// seven times faster than a PNG file, and the background's mark cut from its
// page as a PNG file (see background_page.h). Then it checks the files it
// wrote. With --check it only checks the files already there; with --sheet it
// puts the theme icons side by side in one picture.
//
//   draw_assets DIR
//   draw_assets --check DIR
//   draw_assets --sheet OUTPUT.png DIR

#include <QByteArray>
#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPen>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <QXmlStreamReader>
#include <QtEndian>

#include "assets/background_page.h"
#include "assets/ico_file.h"
#include "assets/icon_drawing.h"

namespace quillomar {
namespace {

constexpr int kDotsPerInch = 72;
constexpr double kMetresPerInch = 0.0254;

const QColor kBlue(24, 78, 190);

struct JpegFormat {
  QString fileName;
  bool progressive;
  int width;
  int height;
};

const JpegFormat kBackgroundFormat{"background.jpg", false, kPageWidth, kPageHeight};
const JpegFormat kLogoFormat{"logo.jpg", true, 150, 150};

// The second byte of the frame header's marker.
quint8 StartOfFrame(const JpegFormat& format) { return format.progressive ? 0xC2 : 0xC0; }

const QString kIconFileName = "quillomar.ico";
const QString kMarkFileName = "background_mark.png";
const QString kDecodedLogoFileName = "logo.ppm";

QImage BlankPicture(const JpegFormat& format) {
  QImage picture(format.width, format.height, QImage::Format_RGB32);
  picture.fill(QColor::fromRgb(kPageColour));
  // QImage keeps dots per metre; the JPEG writer rounds them back to per inch.
  const int dotsPerMetre = qRound(kDotsPerInch / kMetresPerInch);
  picture.setDotsPerMeterX(dotsPerMetre);
  picture.setDotsPerMeterY(dotsPerMetre);
  return picture;
}

// A square of the given side centred on the origin, its corners rounded.
QPainterPath RoundedSquare(qreal side, qreal cornerRadius) {
  QPainterPath square;
  square.addRoundedRect(QRectF(-side / 2, -side / 2, side, side), cornerRadius, cornerRadius);
  return square;
}

// An A4 page at 72 dpi, white but for a small blue emblem and rule at the foot
// of its left margin.
QImage DrawBackground() {
  QImage page = BlankPicture(kBackgroundFormat);
  QPainter painter(&page);
  painter.setRenderHint(QPainter::Antialiasing);

  painter.save();
  painter.translate(50, 683.5);
  painter.rotate(-12);
  painter.fillPath(RoundedSquare(14, 3), kBlue);
  painter.restore();

  painter.fillRect(QRectF(64, 682, 56, 3), kBlue);
  painter.fillRect(QRectF(64, 689, 36, 1), kBlue);
  return page;
}

// The letters q, l and m as the centre lines of their strokes, on a baseline
// at y = 20 with the x-height at y = 0.
QPainterPath LetterQ() {
  QPainterPath q;
  q.addEllipse(QRectF(0, 0, 18, 20));
  q.moveTo(18, 2);
  q.lineTo(18, 34);
  q.lineTo(23, 31);
  return q;
}

QPainterPath LetterL() {
  QPainterPath l;
  l.moveTo(29, -14);
  l.lineTo(29, 14);
  l.quadTo(29, 20, 35, 20);
  return l;
}

QPainterPath LetterM() {
  QPainterPath m;
  m.moveTo(46, 0);
  m.lineTo(46, 20);
  m.moveTo(46, 7);
  m.arcTo(QRectF(46, 0, 14, 14), 180, -180);
  m.lineTo(60, 20);
  m.moveTo(60, 7);
  m.arcTo(QRectF(60, 0, 14, 14), 180, -180);
  m.lineTo(74, 20);
  return m;
}

// A tilted tile with rounded corners, thick blue along its left and right
// sides, holding the monogram "qlm" in red, green and orange.
QImage DrawLogo() {
  QImage logo = BlankPicture(kLogoFormat);
  QPainter painter(&logo);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(75, 75);
  painter.rotate(-12);

  constexpr qreal kTileSide = 106;
  constexpr qreal kEdgeWidth = 12;
  const QPainterPath tile = RoundedSquare(kTileSide, 16);
  painter.fillPath(tile, QColor(244, 247, 253));
  QPainterPath edges;
  edges.addRect(QRectF(-kTileSide / 2, -kTileSide / 2, kEdgeWidth, kTileSide));
  edges.addRect(QRectF(kTileSide / 2 - kEdgeWidth, -kTileSide / 2, kEdgeWidth, kTileSide));
  painter.fillPath(tile.intersected(edges), kBlue);
  painter.strokePath(tile, QPen(kBlue, 2));

  const struct {
    QPainterPath path;
    QColor colour;
  } letters[] = {
      {LetterQ(), QColor(226, 32, 44)},
      {LetterL(), QColor(22, 164, 64)},
      {LetterM(), QColor(246, 140, 0)},
  };
  QPainterPathStroker stroker;
  stroker.setWidth(7);
  stroker.setCapStyle(Qt::RoundCap);
  stroker.setJoinStyle(Qt::RoundJoin);
  QRectF monogram;
  for (const auto& letter : letters) {
    monogram |= stroker.createStroke(letter.path).boundingRect();
  }
  painter.translate(-monogram.center());
  for (const auto& letter : letters) {
    painter.fillPath(stroker.createStroke(letter.path), letter.colour);
  }
  return logo;
}

QString WriteJpeg(const QImage& picture, const QString& path, const JpegFormat& format) {
  QImageWriter writer(path, "jpeg");
  writer.setQuality(92);
  writer.setProgressiveScanWrite(format.progressive);
  return writer.write(picture) ? QString() : writer.errorString();
}

// The picture as Qt's JPEG reader decodes it, which is what the window showed
// when it read the JPEG files itself.
QImage DecodedJpeg(const QString& path) {
  QImageReader reader(path, "jpeg");
  return reader.read().convertToFormat(QImage::Format_RGB32);
}

// The part of the page that holds every pixel not of the page's colour,
// placed at its offset; a null picture where the page is plain.
QImage PageMark(const QImage& page) {
  QRect mark;
  for (int y = 0; y < page.height(); ++y) {
    for (int x = 0; x < page.width(); ++x) {
      if (page.pixel(x, y) != kPageColour) mark |= QRect(x, y, 1, 1);
    }
  }
  QImage picture = page.copy(mark);
  picture.setOffset(mark.topLeft());
  return picture;
}

// What keeps a file's picture from being `expected`, pixel for pixel and at
// the same offset.
QString DecodedProblem(const QImage& picture, const QImage& expected) {
  if (picture.isNull()) return "cannot be read";
  if (picture.size() != expected.size() || picture.offset() != expected.offset()) {
    return QString("holds %1 x %2 pixels at (%3, %4), expected %5 x %6 at (%7, %8)")
        .arg(picture.width())
        .arg(picture.height())
        .arg(picture.offset().x())
        .arg(picture.offset().y())
        .arg(expected.width())
        .arg(expected.height())
        .arg(expected.offset().x())
        .arg(expected.offset().y());
  }
  for (int y = 0; y < expected.height(); ++y) {
    for (int x = 0; x < expected.width(); ++x) {
      if (picture.pixel(x, y) != expected.pixel(x, y)) {
        return QString("pixel (%1, %2) differs from the JPEG picture's as Qt decodes it")
            .arg(x)
            .arg(y);
      }
    }
  }
  return {};
}

QString JpegProblem(const QByteArray& bytes, const JpegFormat& expected) {
  const auto byteAt = [&](qsizetype at) { return static_cast<quint8>(bytes[at]); };
  const auto wordAt = [&](qsizetype at) { return qFromBigEndian<quint16>(bytes.constData() + at); };
  if (bytes.size() < 4 || byteAt(0) != 0xFF || byteAt(1) != 0xD8) return "not a JPEG file";

  bool densityChecked = false;
  // Each segment: FF, marker, a big-endian length that counts itself, payload.
  for (qsizetype at = 2; at + 4 <= bytes.size() && byteAt(at) == 0xFF;) {
    const quint8 marker = byteAt(at + 1);
    const qsizetype length = wordAt(at + 2);
    const qsizetype payload = at + 4;
    const qsizetype next = at + 2 + length;
    if (next > bytes.size() || marker == 0xDA) break;  // cut short, or the image data begins

    if (marker == 0xE0 && length >= 14 && bytes.mid(payload, 5) == QByteArray("JFIF", 5)) {
      const int units = byteAt(payload + 7);  // 1: dots per inch
      const int densityX = wordAt(payload + 8);
      const int densityY = wordAt(payload + 10);
      if (units != 1 || densityX != kDotsPerInch || densityY != kDotsPerInch) {
        return QString("JFIF density is %1 x %2 in units %3, expected %4 dots per inch")
            .arg(densityX)
            .arg(densityY)
            .arg(units)
            .arg(kDotsPerInch);
      }
      densityChecked = true;
    }
    const bool startOfFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 &&
                              marker != 0xC8 && marker != 0xCC && length >= 8;
    if (startOfFrame) {
      if (!densityChecked) return "no JFIF header before the frame header";
      if (marker != StartOfFrame(expected)) {
        const auto hex = [](quint8 value) { return QString::number(value, 16).toUpper(); };
        return QString("frame marker is FF%1, expected FF%2 for a %3 JPEG")
            .arg(hex(marker), hex(StartOfFrame(expected)))
            .arg(expected.progressive ? "progressive" : "baseline");
      }
      const int height = wordAt(payload + 1);
      const int width = wordAt(payload + 3);
      const int components = byteAt(payload + 5);
      if (width != expected.width || height != expected.height) {
        return QString("size is %1 x %2, expected %3 x %4")
            .arg(width)
            .arg(height)
            .arg(expected.width)
            .arg(expected.height);
      }
      if (components != 3) return QString("%1 colour components, expected 3").arg(components);
      return {};
    }
    at = next;
  }
  return "no frame header before the image data";
}

QString FileProblem(const QString& path, const auto& check) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return file.errorString();
  return check(file.readAll());
}

// Prints the file's problem, if any, on one line; true when there is none.
bool NoProblem(const QString& path, const QString& problem) {
  if (!problem.isEmpty()) QTextStream(stderr) << path << ": " << problem << "\n";
  return problem.isEmpty();
}

QString PngProblem(const QByteArray& bytes, int side) {
  const QImage image = QImage::fromData(bytes, "PNG");
  if (image.isNull()) return "not a PNG file";
  if (image.width() != side || image.height() != side) {
    return QString("size is %1 x %2, expected %3 x %3")
        .arg(image.width())
        .arg(image.height())
        .arg(side);
  }
  // Without an alpha channel the panel's rounded corners would show black.
  if (!image.hasAlphaChannel()) return "no alpha channel";
  return {};
}

QString SvgProblem(const QByteArray& bytes, int side) {
  QXmlStreamReader svg(bytes);
  if (!svg.readNextStartElement() || svg.name() != u"svg") return "no svg element at the root";
  const QString viewBox = QString("0 0 %1 %1").arg(side);
  if (svg.attributes().value("viewBox") != viewBox) return "the view box is not " + viewBox;
  while (!svg.atEnd()) svg.readNext();
  return svg.hasError() ? svg.errorString() : QString();
}

QString ThemeIconPath(const QDir& folder, const IconDesign& design) {
  return folder.filePath(QString("icons/quillomar_%1.png").arg(design.side));
}

QString ScalableIconPath(const QDir& folder) { return folder.filePath("icons/quillomar.svg"); }

IconDesign ScalableIconDesign() { return ThemeIconDesigns().back(); }

QString WritePicture(const QImage& picture, const QString& path, const char* format) {
  QImageWriter writer(path, format);
  return writer.write(picture) ? QString() : writer.errorString();
}

QString WritePng(const QImage& picture, const QString& path) {
  return WritePicture(picture, path, "png");
}

QString WriteBytes(const QByteArray& bytes, const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return file.errorString();
  return file.write(bytes) == bytes.size() ? QString() : file.errorString();
}

bool CheckAll(const QDir& folder) {
  for (const JpegFormat& format : {kBackgroundFormat, kLogoFormat}) {
    const QString path = folder.filePath(format.fileName);
    const auto check = [&](const QByteArray& bytes) { return JpegProblem(bytes, format); };
    if (!NoProblem(path, FileProblem(path, check))) return false;
  }
  const QString logoPath = folder.filePath(kDecodedLogoFileName);
  const QImage logo = DecodedJpeg(folder.filePath(kLogoFormat.fileName));
  if (!NoProblem(logoPath, DecodedProblem(QImage(logoPath, "PPM"), logo))) return false;
  const QString markPath = folder.filePath(kMarkFileName);
  const QImage mark = PageMark(DecodedJpeg(folder.filePath(kBackgroundFormat.fileName)));
  if (!NoProblem(markPath, DecodedProblem(QImage(markPath, "PNG"), mark))) return false;
  const QString iconPath = folder.filePath(kIconFileName);
  const auto icoCheck = [](const QByteArray& bytes) { return IcoProblem(bytes, IcoDesigns()); };
  if (!NoProblem(iconPath, FileProblem(iconPath, icoCheck))) return false;
  for (const IconDesign& design : ThemeIconDesigns()) {
    const QString path = ThemeIconPath(folder, design);
    const auto check = [&](const QByteArray& bytes) { return PngProblem(bytes, design.side); };
    if (!NoProblem(path, FileProblem(path, check))) return false;
  }
  const QStringList pngs = QDir(folder.filePath("icons")).entryList({"*.png"}, QDir::Files);
  if (pngs.size() != static_cast<qsizetype>(ThemeIconDesigns().size())) {
    return NoProblem(folder.filePath("icons"), QString("holds %1 PNG files, expected one of each "
                                                       "theme size")
                                                   .arg(pngs.size()));
  }
  const QString svgPath = ScalableIconPath(folder);
  const auto check = [](const QByteArray& bytes) {
    return SvgProblem(bytes, ScalableIconDesign().side);
  };
  return NoProblem(svgPath, FileProblem(svgPath, check));
}

bool DrawThemeIcons(const QDir& folder) {
  if (!folder.mkpath("icons")) return NoProblem(folder.filePath("icons"), "cannot create it");
  for (const IconDesign& design : ThemeIconDesigns()) {
    const QString path = ThemeIconPath(folder, design);
    if (!NoProblem(path, WritePng(DrawIcon(design), path))) return false;
  }
  const QString svgPath = ScalableIconPath(folder);
  return NoProblem(svgPath, WriteBytes(IconSvg(ScalableIconDesign()).toUtf8(), svgPath));
}

// Every theme icon side by side at its own size, on white and on dark grey,
// to judge them by eye.
QImage IconSheet(const QDir& folder) {
  constexpr int kGap = 8;
  int width = kGap;
  int height = 0;
  for (const IconDesign& design : ThemeIconDesigns()) {
    width += design.side + kGap;
    height = qMax(height, design.side);
  }
  QImage sheet(width, 2 * (height + 2 * kGap), QImage::Format_RGB32);
  sheet.fill(Qt::white);
  QPainter painter(&sheet);
  painter.fillRect(QRect(0, height + 2 * kGap, width, height + 2 * kGap), QColor(64, 64, 64));
  int x = kGap;
  for (const IconDesign& design : ThemeIconDesigns()) {
    const QImage icon(ThemeIconPath(folder, design));
    painter.drawImage(x, kGap, icon);
    painter.drawImage(x, height + 3 * kGap, icon);
    x += design.side + kGap;
  }
  return sheet;
}

bool DrawAll(const QDir& folder) {
  const QString backgroundPath = folder.filePath(kBackgroundFormat.fileName);
  const QString logoPath = folder.filePath(kLogoFormat.fileName);
  const QString iconPath = folder.filePath(kIconFileName);
  const QString markPath = folder.filePath(kMarkFileName);
  const QString decodedLogoPath = folder.filePath(kDecodedLogoFileName);
  return NoProblem(backgroundPath,
                   WriteJpeg(DrawBackground(), backgroundPath, kBackgroundFormat)) &&
         NoProblem(logoPath, WriteJpeg(DrawLogo(), logoPath, kLogoFormat)) &&
         NoProblem(markPath, WritePng(PageMark(DecodedJpeg(backgroundPath)), markPath)) &&
         NoProblem(decodedLogoPath, WritePicture(DecodedJpeg(logoPath), decodedLogoPath, "ppm")) &&
         NoProblem(iconPath, WriteBytes(IcoFile(IcoDesigns()), iconPath)) && DrawThemeIcons(folder);
}

}  // namespace
}  // namespace quillomar

int main(int argc, char* argv[]) {
  QCoreApplication application(argc, argv);
  const QStringList arguments = application.arguments().mid(1);
  const bool checkOnly = arguments.size() == 2 && arguments[0] == "--check";
  const bool sheet = arguments.size() == 3 && arguments[0] == "--sheet";
  if (arguments.size() != 1 && !checkOnly && !sheet) {
    QTextStream(stderr) << "usage: draw_assets DIR | draw_assets --check DIR | "
                           "draw_assets --sheet OUTPUT.png DIR\n";
    return 2;
  }
  const QDir folder(arguments.last());
  if (sheet) {
    const QString problem = quillomar::WritePng(quillomar::IconSheet(folder), arguments[1]);
    return quillomar::NoProblem(arguments[1], problem) ? 0 : 1;
  }
  if (!checkOnly && !quillomar::DrawAll(folder)) return 1;
  return quillomar::CheckAll(folder) ? 0 : 1;
}
