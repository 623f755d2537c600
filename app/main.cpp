#include <QApplication>
#include <cstdlib>
#include <optional>

#include "app/large_allocations.h"
#include "app/start_up_report.h"
#include "app/window_system.h"
#include "window/form1.h"
#include "window/form_fonts.h"
#include "window/qt_translation.h"

int main(int argc, char* argv[]) {
  quillomar::KeepLargeAllocationsApart();
  if (!quillomar::ChooseWindowSystem()) return EXIT_FAILURE;
  // The Wayland app_id, which ties the window to its desktop entry and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral(QUILLOMAR_APP_ID));
  std::optional<quillomar::StartUpReport> startUp(std::in_place);
  QApplication app(argc, argv);
  startUp.reset();
  quillomar::InstallQtChineseTranslation(app);
  quillomar::ChooseChineseFaces();

  quillomar::Form1 form;
  form.show();
  return QApplication::exec();
}
