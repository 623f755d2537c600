#pragma once

#include <QImageReader>
#include <QString>

namespace quillomar {

// A reader that goes straight to one of the formats Qt reads itself, such as
// "png" or "ppm": left to detect the format, even of a file whose name says
// it, Qt loads every image-format plugin to ask whether it reads it, and with
// the JPEG plugin the JPEG library.
struct BuiltInFormatReader : QImageReader {
  BuiltInFormatReader(const QString& path, const char* format) : QImageReader(path, format) {
    setAutoDetectImageFormat(false);
  }
};

}  // namespace quillomar
