#include "window/colours/dark_picture.h"

#include <QHash>
#include <optional>

#include "colour_arithmetic/dark_page.h"
#include "window/colours/form_colours.h"

namespace quillomar {
namespace {

std::optional<Rgb> DarkPageRgb(const QPalette& scheme) {
  const std::optional<QColor> page = DarkPageOf(scheme);
  if (!page) return std::nullopt;
  return Rgb{page->red(), page->green(), page->blue()};
}

QRgb OnPage(QRgb colour, Rgb page) {
  const Rgb on = OnDarkPage({qRed(colour), qGreen(colour), qBlue(colour)}, page);
  return qRgb(on.red, on.green, on.blue);
}

}  // namespace

QRgb ColourUnderScheme(QRgb colour, const QPalette& scheme) {
  const std::optional<Rgb> page = DarkPageRgb(scheme);
  return page ? OnPage(colour, *page) : colour;
}

QImage PictureUnderScheme(const QImage& picture, const QPalette& scheme) {
  const std::optional<Rgb> page = DarkPageRgb(scheme);
  if (!page) return picture;
  QImage shown = picture.convertToFormat(QImage::Format_RGB32);
  // A picture has few colours of its own: mostly its page, and the edges of
  // its drawing.
  QHash<QRgb, QRgb> mapped;
  for (int y = 0; y < shown.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(shown.scanLine(y));
    for (int x = 0; x < shown.width(); ++x) {
      const QRgb pixel = line[x];
      auto found = mapped.constFind(pixel);
      if (found == mapped.constEnd()) found = mapped.insert(pixel, OnPage(pixel, *page));
      line[x] = *found;
    }
  }
  return shown;
}

}  // namespace quillomar
