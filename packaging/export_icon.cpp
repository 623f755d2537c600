// Writes the program's icon at 32 x 32 as a PNG file, for the desktop's icon
// theme, at a device pixel ratio of 1 whatever the screen. Usage: export_icon
// OUTPUT.png (run it on the offscreen platform).
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <cstdio>
#include <cstdlib>

#include "window/window_icon.h"

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fputs("usage: export_icon OUTPUT.png\n", stderr);
    return EXIT_FAILURE;
  }
  const QIcon icon = quillomar::WindowIcon();
  const QPixmap picture = icon.pixmap(QSize(32, 32), 1.0);
  if (icon.isNull() || picture.size() != QSize(32, 32)) {
    std::fputs("export_icon: the program's icon has no 32 x 32 picture\n", stderr);
    return EXIT_FAILURE;
  }
  if (!picture.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
    std::fprintf(stderr, "export_icon: cannot write %s\n", argv[1]);
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
