#pragma once

namespace quillomar {

// Watches Qt's messages while the application connects to the window system.
// If the connection fails, Qt's own lines (among them advice to reinstall) are
// left out and the program ends with one line of its own on standard error and
// exit status 1, in place of Qt's abort. If it succeeds, the messages held back
// are passed on when the report ends, and later ones go out as they come.
class StartUpReport {
 public:
  StartUpReport();
  ~StartUpReport();
  StartUpReport(const StartUpReport&) = delete;
  StartUpReport& operator=(const StartUpReport&) = delete;
};

}  // namespace quillomar
