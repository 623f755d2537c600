#include "window/form_fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace quillomar {
namespace {

// The faces the form names, then the installed family that stands for each
// once ChooseChineseFaces has run.
const QString kSongFace = QStringLiteral("宋体");
const QString kHeiFace = QStringLiteral("黑体");
QString songFamily = kSongFace;
QString heiFamily = kHeiFace;

// The first of `wanted` that is installed, or `named` where none is. A family
// with several foundries is listed once for each, as "Family [Foundry]".
QString FirstInstalled(const QStringList& installed, const QString& named, QStringList wanted) {
  wanted.prepend(named);
  for (const QString& family : wanted) {
    const bool found = std::any_of(installed.begin(), installed.end(), [&](const QString& name) {
      return name.compare(family, Qt::CaseInsensitive) == 0 ||
             (name.startsWith(family + QLatin1String(" ["), Qt::CaseInsensitive) &&
              name.endsWith(u']'));
    });
    if (found) return family;
  }
  return named;
}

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
    case FormFont::Body: return Face(songFamily, 12);
    case FormFont::Heading: return Face(songFamily, 14.25);
    case FormFont::Symbol: return Face(songFamily, 18);
    case FormFont::Title: return Face(heiFamily, 15.75, true);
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

void ChooseChineseFaces() {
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
  // Named by their installed family, a font is found at once; under a name
  // that is not installed, Qt first asks fontconfig for that name's fallbacks,
  // for every size and script, before it tries a substitute.
  const QStringList installed = QFontDatabase::families();
  songFamily = FirstInstalled(installed, kSongFace, song);
  heiFamily = FirstInstalled(installed, kHeiFace, hei);
}

}  // namespace quillomar
