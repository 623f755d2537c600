// Checks that a running quillomar window keeps every caption, input box text
// and frame line legible under the colour scheme of this process's
// environment, which must be a dark one.
//
//   scheme_contrast_check WINDOW_ID
//
// A form of the checker's own gives the places of the controls; the window
// WINDOW_ID (an X window on this display) must show the scheme as one dark
// page, the scheme's window background, behind every label but Label5(1) and
// the contact line, which show its button face, and the contrast that each
// control must keep. Prints the contrast of each; on failure leaves
// scheme-shown.png in the working folder.

#include <QApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QScreen>
#include <QSet>
#include <QTextStream>
#include <QThread>
#include <cstdio>
#include <cstdlib>

#include "tests/support/drawn_contrast.h"
#include "tests/support/test_tool_main.h"
#include "window/form1.h"
#include "window/form_fonts.h"

namespace quillomar {
namespace {

constexpr int kWaitMilliseconds = 30'000;
constexpr int kPollMilliseconds = 100;

QTextStream& Out() {
  static QTextStream out(stdout);
  return out;
}

// What keeps the shown window from passing; empty once nothing does.
QStringList Faults(Form1& form, const QImage& shown, const QColor& buttonFace) {
  if (shown.size() != form.size()) {
    return {QStringLiteral("the window is %1 x %2 pixels, the form %3 x %4")
                .arg(shown.width())
                .arg(shown.height())
                .arg(form.width())
                .arg(form.height())};
  }
  QStringList faults;
  // One dark page, the scheme's window background, under every label but
  // those on the button face.
  const QColor page = QApplication::palette().color(QPalette::Base);
  const QSet<QRgb> pageColours = UncoveredPageColours(form, shown);
  if (pageColours != QSet<QRgb>{page.rgb()}) {
    faults << QStringLiteral("the page shows %1 colours, not only the scheme's window background %2")
                  .arg(pageColours.size())
                  .arg(page.name());
  }
  for (const DrawnContrast& control : MeasureDrawnContrast(form, shown)) {
    const bool onButtonFace = control.name == QLatin1String("Label5(1)") ||
                              control.name == QLatin1String("Label1(1)");
    const bool label = control.name.startsWith(QLatin1String("Label"));
    const QColor wanted = onButtonFace ? buttonFace : page;
    if (label && control.behind != wanted) {
      faults << QStringLiteral("%1 shows %2, not %3")
                    .arg(control.name, control.behind.name(), wanted.name());
    }
    if (control.ratio < control.minimum) {
      faults << QStringLiteral("%1: %2 on %3 is %4:1, less than %5:1")
                    .arg(control.name, control.drawn.name(), control.behind.name())
                    .arg(control.ratio, 0, 'f', 2)
                    .arg(control.minimum);
    }
  }
  return faults;
}

int Check(const QStringList& args) {
  const QString& windowId = args[1];
  bool validId = false;
  const WId window = windowId.toULongLong(&validId, 0);
  if (!validId) {
    Out() << "not a window id: " << windowId << Qt::endl;
    return EXIT_FAILURE;
  }
  const QColor buttonFace = QApplication::palette().color(QPalette::Button);
  if (buttonFace.lightness() >= 128) {
    Out() << "the colour scheme of this environment is not dark (button face "
          << buttonFace.name() << "): is its platform theme installed?" << Qt::endl;
    return EXIT_FAILURE;
  }

  ChooseChineseFaces();
  Form1 form;
  // The window repaints on its own time, so a fault counts only once it has
  // lasted the whole wait.
  const QDeadlineTimer deadline(kWaitMilliseconds);
  QImage shown;
  QStringList faults;
  for (;;) {
    shown = QGuiApplication::primaryScreen()->grabWindow(window).toImage().convertToFormat(
        QImage::Format_RGB32);
    faults = Faults(form, shown, buttonFace);
    if (faults.isEmpty() || deadline.hasExpired()) break;
    QThread::msleep(kPollMilliseconds);
  }

  for (const DrawnContrast& control : MeasureDrawnContrast(form, shown)) {
    Out() << qSetFieldWidth(10) << Qt::left << control.name << qSetFieldWidth(0) << " "
          << control.drawn.name() << " on " << control.behind.name() << "  "
          << QString::number(control.ratio, 'f', 2) << ":1" << Qt::endl;
  }
  if (faults.isEmpty()) return EXIT_SUCCESS;
  for (const QString& fault : faults) Out() << "  " << fault << Qt::endl;
  shown.save(QStringLiteral("scheme-shown.png"));
  Out() << "  the window as shown is in scheme-shown.png" << Qt::endl;
  return EXIT_FAILURE;
}

}  // namespace
}  // namespace quillomar

int main(int argc, char* argv[]) {
  return quillomar::RunTestTool(argc, argv, "scheme_contrast_check WINDOW_ID", quillomar::Check);
}
