#pragma once

#include <QImageReader>
#include <QString>

namespace quillomar {

// A reader that goes straight to Qt's own PNG reader: left to detect the
// format, even of a file named .png, Qt loads every image-format plugin to ask
// whether it reads it, and with the JPEG plugin the JPEG library.
struct PngReader : QImageReader {
  explicit PngReader(const QString& path) : QImageReader(path, "png") {
    setAutoDetectImageFormat(false);
  }
};

}  // namespace quillomar
