#pragma once

#include <QStringList>

namespace quillomar {

// The main() of the small programs that the test scripts run beside
// quillomar: starts the Qt application they need and hands its command line,
// the program's name first, to `run`, whose status it returns. `usage` is
// that command line as the program's help writes it, one word for each
// argument; another number of arguments is refused with it.
int RunTestTool(int argc, char* argv[], const char* usage, int (*run)(const QStringList& args));

}  // namespace quillomar
