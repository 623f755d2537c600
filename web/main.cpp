// The calculator in a web page: the desktop window, drawn without a frame in
// the middle of the page, which is its only window.
#include <QApplication>
#include <QFontDatabase>
#include <QScreen>
#include <algorithm>

#include "web/page_announcer.h"
#include "window/form1.h"
#include "window/form_fonts.h"
#include "window/qt_translation.h"

namespace {

// A browser has none of the Chinese faces; the page brings Debian's two, cut
// down to the characters the window shows.
void AddChineseFaces() {
  QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/uming-subset.ttf"));
  QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/zenhei-subset.ttf"));
}

// Keeps the window in the middle of the page as the page changes size.
void KeepCentred(QWidget& window) {
  QScreen* screen = window.screen();
  auto centre = [&window, screen] {
    const QRect page = screen->availableGeometry();
    QRect frame = window.frameGeometry();
    frame.moveCenter(page.center());
    // A page smaller than the window shows its top left corner.
    window.move(std::max(frame.left(), page.left()), std::max(frame.top(), page.top()));
  };
  QObject::connect(screen, &QScreen::geometryChanged, &window, centre);
  QObject::connect(screen, &QScreen::availableGeometryChanged, &window, centre);
  centre();
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  quillomar::InstallQtChineseTranslation(app);
  AddChineseFaces();
  quillomar::InstallChineseFontSubstitutes();

  static quillomar::Form1 form;
  quillomar::AnnounceInPage(form);
  form.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  // Qt for the browser would show a window full-screen, over the whole page.
  form.showNormal();
  KeepCentred(form);
  return QApplication::exec();
}
