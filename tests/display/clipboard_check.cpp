// Checks that the clipboard of this display holds a text, as a program that
// pastes it would get it.
//
//   clipboard_check TEXT
//
// TEXT is written with a point and looked for in the locale's decimal mark.
// Waits for it, since the program that copied it answers in its own time;
// says what the clipboard held instead when it does not come.

#include <QClipboard>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QLocale>
#include <QTextStream>
#include <QThread>
#include <cstdio>
#include <cstdlib>

#include "tests/support/test_tool_main.h"

namespace quillomar {
namespace {

constexpr int kWaitMilliseconds = 10'000;
constexpr int kPollMilliseconds = 100;

int Check(const QStringList& args) {
  const QString wanted = QString(args[1]).replace('.', QLocale().decimalPoint());
  const QDeadlineTimer deadline(kWaitMilliseconds);
  QString held;
  for (;;) {
    held = QGuiApplication::clipboard()->text();
    if (held == wanted) return EXIT_SUCCESS;
    if (deadline.hasExpired()) break;
    QThread::msleep(kPollMilliseconds);
  }
  QTextStream(stderr) << "the clipboard holds \"" << held << "\", not \"" << wanted << "\""
                      << Qt::endl;
  return EXIT_FAILURE;
}

}  // namespace
}  // namespace quillomar

int main(int argc, char* argv[]) {
  return quillomar::RunTestTool(argc, argv, "clipboard_check TEXT", quillomar::Check);
}
