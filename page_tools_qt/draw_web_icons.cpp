// Draws the web page's icons, at the sizes browsers ask an installable page
// for, with the design of the largest desktop icon scaled to each: web/icons/
// icon-192.png and icon-512.png. Run with the web folder of the source tree.
#include <QGuiApplication>
#include <QString>
#include <cstdio>

#include "assets/icon_drawing.h"

namespace {

quillomar::IconDesign Scaled(quillomar::IconDesign design, int side) {
  const qreal factor = qreal(side) / design.side;
  design.side = side;
  design.band *= factor;
  design.cornerRadius *= factor;
  design.firstStratum *= factor;
  design.strataSpacing *= factor;
  design.stratumWidth *= factor;
  design.beddingWidth *= factor;
  design.smoothOutline *= factor;
  return design;
}

}  // namespace

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fputs("usage: draw_web_icons WEB-FOLDER\n", stderr);
    return 2;
  }
  const quillomar::IconDesign largest = quillomar::ThemeIconDesigns().back();
  for (const int side : {192, 512}) {
    const QString path =
        QString::fromLocal8Bit(argv[1]) + QStringLiteral("/icons/icon-%1.png").arg(side);
    if (!quillomar::DrawIcon(Scaled(largest, side)).save(path)) {
      std::fprintf(stderr, "draw_web_icons: cannot write %s\n", qPrintable(path));
      return 1;
    }
  }
  return 0;
}
