#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "window/form1.h"
#include "window/form_fonts.h"
#include "window/qt_translation.h"

namespace {

bool HasDisplay() {
  for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return true;
  }
  return false;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (!HasDisplay()) {
    std::fputs(
        "quillomar: no display to open the window on; on a machine without one, "
        "run it under a virtual X server: xvfb-run quillomar\n",
        stderr);
    return EXIT_FAILURE;
  }
  QApplication app(argc, argv);
  quillomar::InstallQtChineseTranslation(app);
  quillomar::InstallChineseFontSubstitutes();

  quillomar::Form1 form;
  form.show();
  return QApplication::exec();
}
