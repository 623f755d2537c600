// Loaded with LD_PRELOAD into a Qt Widgets program, this waits for the end of
// the program's first paint of a window, appends to a report file one line of
// what the start took, and quits the program. The line holds NAME=VALUE
// fields: the milliseconds since the exec until the application object had
// connected to the display (app_ms), until the first paint began (paint_ms)
// and until it ended (total_ms); the peak memory until then (peak_kib); and
// the kibibytes resident at the end in each part (ResidentPart).
//
//   STARTUP_PROBE_EXEC_NS  the wall clock just before the exec (date +%s%N)
//   STARTUP_PROBE_REPORT   the file to append the line to
//
// Without both, the probe does nothing.

#include <sys/resource.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "bench/startup/resident_parts.h"

namespace quillomar {
namespace {

struct ProbeSettings {
  std::chrono::nanoseconds execTime;
  const char* reportPath;
  double appMilliseconds;
  double paintMilliseconds;
};

ProbeSettings& Settings() {
  static ProbeSettings settings{};
  return settings;
}

// The driver reads the exec time with date, which knows only the wall clock.
double MillisecondsSinceExec() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration<double, std::milli>(now - Settings().execTime).count();
}

void ReportAndQuit() {
  const double milliseconds = MillisecondsSinceExec();
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const std::array<long, kResidentPartCount> resident = ResidentKibByPart();

  std::FILE* report = std::fopen(Settings().reportPath, "a");
  if (report == nullptr) {
    std::perror(Settings().reportPath);
    std::exit(EXIT_FAILURE);
  }
  std::fprintf(report, "app_ms=%.1f paint_ms=%.1f total_ms=%.1f peak_kib=%ld",
               Settings().appMilliseconds, Settings().paintMilliseconds, milliseconds,
               usage.ru_maxrss);
  for (std::size_t part = 0; part < kResidentPartCount; ++part) {
    std::fprintf(report, " %s=%ld", kResidentPartNames[part], resident[part]);
  }
  std::fputc('\n', report);
  std::fclose(report);
  QCoreApplication::quit();
}

class FirstPaintWatcher : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!seen_ && event->type() == QEvent::Paint) {
      const auto* widget = qobject_cast<QWidget*>(watched);
      if (widget != nullptr && widget->isWindow()) {
        seen_ = true;
        Settings().paintMilliseconds = MillisecondsSinceExec();
        // The window paints before its children, and the whole paint ends by
        // flushing the picture to the display; a zero timer runs only once
        // control is back in the event loop, after all of that.
        QTimer::singleShot(0, &ReportAndQuit);
      }
    }
    return false;
  }

 private:
  bool seen_ = false;
};

void StartWatching() {
  const char* execTime = std::getenv("STARTUP_PROBE_EXEC_NS");
  const char* reportPath = std::getenv("STARTUP_PROBE_REPORT");
  if (execTime == nullptr || reportPath == nullptr) return;
  Settings() = {std::chrono::nanoseconds(std::strtoll(execTime, nullptr, 10)), reportPath, 0, 0};
  // Qt runs this from the application object's constructor, once that has
  // connected to the display.
  Settings().appMilliseconds = MillisecondsSinceExec();
  QCoreApplication* app = QCoreApplication::instance();
  app->installEventFilter(new FirstPaintWatcher(app));
}

Q_COREAPP_STARTUP_FUNCTION(StartWatching)

}  // namespace
}  // namespace quillomar
