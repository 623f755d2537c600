#include "window/colours/dark_picture.h"

#include <QHash>
#include <optional>

#include "window/colour_arithmetic/dark_page.h"
#include "window/colours/form_colours.h"

namespace quillomar {

QImage PictureUnderScheme(const QImage& picture, const QPalette& scheme) {
  const std::optional<QColor> page = DarkPageOf(scheme);
  if (!page) return picture;
  const Rgb pageRgb{page->red(), page->green(), page->blue()};
  QImage shown = picture.convertToFormat(QImage::Format_RGB32);
  // A picture has few colours of its own: mostly its page, and the edges of
  // its drawing.
  QHash<QRgb, QRgb> mapped;
  for (int y = 0; y < shown.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(shown.scanLine(y));
    for (int x = 0; x < shown.width(); ++x) {
      const QRgb pixel = line[x];
      auto found = mapped.constFind(pixel);
      if (found == mapped.constEnd()) {
        const Rgb on = OnDarkPage({qRed(pixel), qGreen(pixel), qBlue(pixel)}, pageRgb);
        found = mapped.insert(pixel, qRgb(on.red, on.green, on.blue));
      }
      line[x] = *found;
    }
  }
  return shown;
}

}  // namespace quillomar
