#include "tests/support/test_tool_main.h"

#include <QApplication>
#include <QString>
#include <cstdio>
#include <cstdlib>

namespace quillomar {

int RunTestTool(int argc, char* argv[], const char* usage, int (*run)(const QStringList& args)) {
  QApplication app(argc, argv);
  const QStringList args = QApplication::arguments();
  if (args.size() != QString::fromLatin1(usage).split(u' ').size()) {
    std::fprintf(stderr, "usage: %s\n", usage);
    return EXIT_FAILURE;
  }
  return run(args);
}

}  // namespace quillomar
