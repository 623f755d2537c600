#include "window/window_icon.h"

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QtEndian>

namespace quillomar {
namespace {

// Qt 6.4 reads the colours of a 24-bit icon image but ignores its AND mask, so
// the corners would come out black; this reads the mask from the file itself.
// The file holds one 24-bit image: a 40-byte bitmap header, the colour rows,
// then one mask bit per pixel (set: transparent), leftmost pixel in the most
// significant bit; both bottom row first, each row padded to 4 bytes.
QImage WithAndMask(QImage image, const QByteArray& file) {
  constexpr qsizetype kImageOffsetAt = 18;  // within the first entry of the icon directory
  constexpr qsizetype kBitmapHeaderSize = 40;
  if (file.size() < kImageOffsetAt + 4) return image;

  const int width = image.width();
  const int height = image.height();
  const qsizetype colourRowBytes = (qsizetype{width} * 3 + 3) / 4 * 4;
  const qsizetype maskRowBytes = (qsizetype{width} + 31) / 32 * 4;
  // In 64 bits, where qsizetype is narrower, as in a WebAssembly build.
  const qint64 maskAt = qint64{qFromLittleEndian<quint32>(file.constData() + kImageOffsetAt)} +
                        kBitmapHeaderSize + colourRowBytes * height;
  if (maskAt + maskRowBytes * height > file.size()) return image;

  const auto* mask = reinterpret_cast<const uchar*>(file.constData() + maskAt);
  image.convertTo(QImage::Format_ARGB32);
  for (int y = 0; y < height; ++y) {
    const uchar* maskRow = mask + maskRowBytes * (height - 1 - y);
    for (int x = 0; x < width; ++x) {
      if (maskRow[x / 8] & (0x80 >> (x % 8))) image.setPixel(x, y, qRgba(0, 0, 0, 0));
    }
  }
  return image;
}

}  // namespace

QIcon WindowIcon() {
  QFile file(":/quillomar.ico");
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  return QIcon(QPixmap::fromImage(WithAndMask(QImage::fromData(bytes, "ICO"), bytes)));
}

}  // namespace quillomar
