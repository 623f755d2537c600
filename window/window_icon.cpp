#include "window/window_icon.h"

#include <QDir>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <utility>
#include <vector>

#include "window/picture_reader.h"

namespace quillomar {
namespace {

struct IconFile {
  QString path;
  QSize size;
};

// Reads the pictures of :/icons only when a size of the icon is asked for,
// and keeps none of them: on X11 the window hands every size to the window
// manager once, on Windows two sizes are asked for, and on Wayland, where Qt
// 6.4 sends no icon, none. Every mode shows the same picture: a window icon
// is never drawn disabled or selected by Qt itself.
class ResourceIconEngine : public QIconEngine {
 public:
  // `files` from the smallest to the largest.
  explicit ResourceIconEngine(std::vector<IconFile> files) : files_(std::move(files)) {}

  QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
    const IconFile* file = BestFor(size);
    if (file == nullptr) return {};
    QPixmap picture = QPixmap::fromImage(BuiltInFormatReader(file->path, "png").read());
    // A picture larger than asked for is scaled down, as for any QIcon; a
    // smaller one is given as it is.
    if (picture.width() > size.width() || picture.height() > size.height()) {
      picture = picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    return picture;
  }

  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    const IconFile* file = BestFor(size);
    return file == nullptr ? QSize()
                           : file->size.scaled(size, Qt::KeepAspectRatio).boundedTo(file->size);
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const QSize pixels = rect.size() * painter->device()->devicePixelRatio();
    painter->drawPixmap(rect, pixmap(pixels, mode, state));
  }

  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    QList<QSize> sizes;
    for (const IconFile& file : files_) sizes.append(file.size);
    return sizes;
  }

  bool isNull() override { return files_.empty(); }

  QIconEngine* clone() const override { return new ResourceIconEngine(files_); }

 private:
  // The smallest picture that covers `size`, or else the largest there is.
  const IconFile* BestFor(const QSize& size) const {
    if (files_.empty()) return nullptr;
    const auto covering = std::find_if(files_.begin(), files_.end(), [&](const IconFile& file) {
      return file.size.width() >= size.width() && file.size.height() >= size.height();
    });
    return covering != files_.end() ? &*covering : &files_.back();
  }

  std::vector<IconFile> files_;
};

}  // namespace

QIcon WindowIcon() {
  std::vector<IconFile> files;
  // Listed without a name filter, which Qt would match with a regular
  // expression engine loaded for the purpose.
  const QDir icons(QStringLiteral(":/icons"));
  for (const QString& name : icons.entryList(QDir::Files)) {
    if (!name.endsWith(QLatin1String(".png"))) continue;
    const QString path = icons.filePath(name);
    files.push_back({path, BuiltInFormatReader(path, "png").size()});
  }
  std::sort(files.begin(), files.end(),
            [](const IconFile& a, const IconFile& b) { return a.size.width() < b.size.width(); });
  return QIcon(new ResourceIconEngine(std::move(files)));
}

}  // namespace quillomar
