#include "assets/ico_file.h"

#include <QBuffer>
#include <QDataStream>
#include <QImage>

namespace quillomar {
namespace {

// The file: a 6-byte header, a 16-byte directory entry for each image, then
// the images in the same order, all little-endian.
constexpr quint32 kHeaderSize = 6;
constexpr quint32 kEntrySize = 16;
constexpr quint32 kBitmapHeaderSize = 40;
const QByteArray kPngSignature("\x89PNG\r\n\x1a\n");

quint16 BitCount(IcoImage image) { return image == IcoImage::MaskedColours ? 24 : 32; }

// Bitmap rows are padded to whole 4-byte words.
quint32 RowBytes(int pixels, int bitsPerPixel) {
  return static_cast<quint32>((pixels * bitsPerPixel + 31) / 32 * 4);
}

quint32 BitmapSize(int side, quint16 bitCount) {
  return kBitmapHeaderSize +
         (RowBytes(side, bitCount) + RowBytes(side, 1)) * static_cast<quint32>(side);
}

// A bitmap as an ICO file holds one: a 40-byte header that gives twice the
// height, for the colours over the mask; the colour rows, 24-bit with black
// where transparent or 32-bit with alpha; then the mask, one bit a pixel, set
// where transparent, the leftmost pixel in the most significant bit. Both
// run bottom row first.
QByteArray Bitmap(const QImage& icon, quint16 bitCount) {
  const int side = icon.width();
  QByteArray bytes;
  QDataStream out(&bytes, QIODevice::WriteOnly);
  out.setByteOrder(QDataStream::LittleEndian);
  out << kBitmapHeaderSize << qint32{side} << qint32{2 * side};
  out << quint16{1} << bitCount << quint32{0} << BitmapSize(side, bitCount) - kBitmapHeaderSize;
  out << qint32{0} << qint32{0} << quint32{0} << quint32{0};  // no resolution, no palette

  const auto transparent = [&](int x, int y) { return x < side && qAlpha(icon.pixel(x, y)) == 0; };
  const auto endRow = [&](quint32 written, quint32 rowBytes) {
    for (; written < rowBytes; ++written) out << quint8{0};
  };
  for (int y = side - 1; y >= 0; --y) {
    for (int x = 0; x < side; ++x) {
      const QRgb colour = transparent(x, y) ? qRgba(0, 0, 0, 0) : icon.pixel(x, y);
      out << quint8(qBlue(colour)) << quint8(qGreen(colour)) << quint8(qRed(colour));
      if (bitCount == 32) out << quint8(qAlpha(colour));
    }
    endRow(static_cast<quint32>(side * bitCount / 8), RowBytes(side, bitCount));
  }
  for (int y = side - 1; y >= 0; --y) {
    for (int firstX = 0; firstX < side; firstX += 8) {
      quint8 bits = 0;
      for (int x = firstX; x < firstX + 8; ++x) {
        bits = static_cast<quint8>(bits << 1 | (transparent(x, y) ? 1 : 0));
      }
      out << bits;
    }
    endRow(static_cast<quint32>((side + 7) / 8), RowBytes(side, 1));
  }
  return bytes;
}

QByteArray Png(const QImage& icon) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  icon.save(&buffer, "PNG");
  return bytes;
}

QByteArray Image(const IconDesign& design) {
  const QImage icon = DrawIcon(design);
  return design.icoImage == IcoImage::Png ? Png(icon) : Bitmap(icon, BitCount(design.icoImage));
}

// What keeps `image` from being the design's picture as the file holds it.
QString ImageProblem(const QByteArray& image, const IconDesign& design) {
  if (design.icoImage == IcoImage::Png) {
    if (!image.startsWith(kPngSignature)) return "not a PNG file";
    const QSize size = QImage::fromData(image, "PNG").size();
    return size == QSize(design.side, design.side) ? QString() : "a PNG file of another size";
  }
  const quint16 expectedBits = BitCount(design.icoImage);
  if (image.size() != BitmapSize(design.side, expectedBits)) {
    return QString("%1 bytes, expected %2")
        .arg(image.size())
        .arg(BitmapSize(design.side, expectedBits));
  }
  QDataStream in(image);
  in.setByteOrder(QDataStream::LittleEndian);
  quint32 headerSize;
  qint32 width, height;
  quint16 planes, bitCount;
  in >> headerSize >> width >> height >> planes >> bitCount;
  if (headerSize != kBitmapHeaderSize || width != design.side || height != 2 * design.side ||
      bitCount != expectedBits) {
    return QString(
               "a bitmap header of %1 bytes for %2 x %3 at %4 bits, expected %5 bytes for "
               "%6 x %7 at %8 bits")
        .arg(headerSize)
        .arg(width)
        .arg(height)
        .arg(bitCount)
        .arg(kBitmapHeaderSize)
        .arg(design.side)
        .arg(2 * design.side)
        .arg(expectedBits);
  }
  return {};
}

}  // namespace

QByteArray IcoFile(const std::vector<IconDesign>& designs) {
  std::vector<QByteArray> images;
  for (const IconDesign& design : designs) images.push_back(Image(design));

  QByteArray file;
  QDataStream out(&file, QIODevice::WriteOnly);
  out.setByteOrder(QDataStream::LittleEndian);
  out << quint16{0} << quint16{1} << static_cast<quint16>(designs.size());  // reserved, icon
  auto offset = static_cast<quint32>(kHeaderSize + kEntrySize * designs.size());
  for (std::size_t i = 0; i < designs.size(); ++i) {
    const auto side = static_cast<quint8>(designs[i].side % 256);  // 0 stands for 256
    const auto size = static_cast<quint32>(images[i].size());
    out << side << side << quint8{0} << quint8{0};  // no palette
    out << quint16{1} << BitCount(designs[i].icoImage) << size << offset;
    offset += size;
  }
  for (const QByteArray& image : images) {
    out.writeRawData(image.constData(), static_cast<int>(image.size()));
  }
  return file;
}

QString IcoProblem(const QByteArray& bytes, const std::vector<IconDesign>& designs) {
  QDataStream in(bytes);
  in.setByteOrder(QDataStream::LittleEndian);
  quint16 reserved, type, count;
  in >> reserved >> type >> count;
  if (in.status() != QDataStream::Ok || reserved != 0 || type != 1 || count != designs.size()) {
    return QString("icon header reads reserved %1, type %2, count %3; expected 0, 1, %4")
        .arg(reserved)
        .arg(type)
        .arg(count)
        .arg(designs.size());
  }
  auto expectedOffset = static_cast<quint32>(kHeaderSize + kEntrySize * count);
  for (const IconDesign& design : designs) {
    quint8 width, height, paletteSize, entryReserved;
    quint16 planes, bitCount;
    quint32 size, offset;
    in >> width >> height >> paletteSize >> entryReserved >> planes >> bitCount >> size >> offset;
    const int side = width == 0 ? 256 : width;
    if (side != design.side || height != width || offset != expectedOffset ||
        offset + size > static_cast<quint64>(bytes.size())) {
      return QString(
                 "entry for %1 x %2 at offset %3, %4 bytes; expected %5 x %5 at %6 within %7 bytes")
          .arg(side)
          .arg(height == 0 ? 256 : height)
          .arg(offset)
          .arg(size)
          .arg(design.side)
          .arg(expectedOffset)
          .arg(bytes.size());
    }
    const QString problem = ImageProblem(bytes.mid(offset, size), design);
    if (!problem.isEmpty()) return QString("the %1-pixel image: %2").arg(design.side).arg(problem);
    expectedOffset += size;
  }
  if (expectedOffset != bytes.size()) {
    return QString("file is %1 bytes, its images end at %2").arg(bytes.size()).arg(expectedOffset);
  }
  return {};
}

}  // namespace quillomar
