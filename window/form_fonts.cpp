#include "window/form_fonts.h"

#include <QApplication>
#include <QStringList>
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
  // The user-interface face at the classic dialog size of 8 pt, at which the
  // contact line fits its rectangle.
  return Face(QApplication::font().family(), 8);
}

void InstallChineseFontSubstitutes() {
  // The faces themselves where installed, then Debian's Song-style and
  // Hei-style faces (packages fonts-arphic-uming and fonts-wqy-zenhei).
  QFont::insertSubstitutions(kSongFace, {"SimSun", "NSimSun", "AR PL UMing CN"});
  QFont::insertSubstitutions(kHeiFace, {"SimHei", "WenQuanYi Zen Hei"});
}

}  // namespace quillomar
