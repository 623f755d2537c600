#include "window/form_fonts.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace quillomar {
namespace {

const QString kSongFace = QStringLiteral("宋体");
const QString kHeiFace = QStringLiteral("黑体");

// The form is laid out in device-independent pixels, so its fonts are sized
// in them too: a point is 96/72 of a pixel.
QFont Face(const QString& family, double points, bool underline = false) {
  QFont font(family);
  font.setPixelSize(static_cast<int>(std::lround(points * 96 / 72)));
  font.setWeight(QFont::Normal);
  font.setUnderline(underline);
  return font;
}

}  // namespace

QFont MakeFont(FormFont font) {
  switch (font) {
    case FormFont::Body: return Face(kSongFace, 12);
    case FormFont::Heading: return Face(kSongFace, 14.25);
    case FormFont::Symbol: return Face(kSongFace, 18);
    case FormFont::Title: return Face(kHeiFace, 15.75, true);
    case FormFont::Contact: break;
  }
  // The user-interface face at the classic dialog size of 8 pt; a face wider
  // than the usual ones is made to fit where it is used.
  return Face(QApplication::font().family(), 8);
}

QFont FitToWidth(QFont font, const QString& text, int width) {
  constexpr int kSmallestPixels = 6;
  for (;;) {
    const QFontMetrics metrics(font);
    // A glyph's ink may reach beyond its advance, as an italic does.
    const QRect ink = metrics.boundingRect(text);
    const int left = std::min(0, ink.left());
    const int right = std::max(metrics.horizontalAdvance(text), ink.right() + 1);
    if (right - left <= width || font.pixelSize() <= kSmallestPixels) return font;
    font.setPixelSize(font.pixelSize() - 1);
  }
}

void InstallChineseFontSubstitutes() {
  // The faces themselves where installed, then Debian's Song-style and
  // Hei-style faces (packages fonts-arphic-uming and fonts-wqy-zenhei).
  const QStringList song = {"SimSun", "NSimSun", "AR PL UMing CN"};
  QStringList hei = {"SimHei", "WenQuanYi Zen Hei"};
#ifdef Q_OS_WIN
  // Every Windows 10 and 11 has SimSun, NSimSun and Microsoft YaHei, whatever
  // its display language; SimHei comes only with the optional "Chinese
  // (Simplified) Supplemental Fonts" feature, so the sans-serif Microsoft YaHei
  // stands in for the Hei face where it is missing.
  hei.insert(1, QStringLiteral("Microsoft YaHei"));
#endif
  QFont::insertSubstitutions(kSongFace, song);
  QFont::insertSubstitutions(kHeiFace, hei);
}

}  // namespace quillomar
