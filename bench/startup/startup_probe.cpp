// Loaded with LD_PRELOAD into a Qt Widgets program, this waits for the end of
// the program's first paint of a window, appends to a report file how long
// the program took to get there since its exec and its peak memory until
// then, and quits the program.
//
//   STARTUP_PROBE_EXEC_NS  the wall clock just before the exec (date +%s%N)
//   STARTUP_PROBE_REPORT   the file to append "MILLISECONDS PEAK_KIB" to
//
// Without both, the probe does nothing.

#include <sys/resource.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace quillomar {
namespace {

struct ProbeSettings {
  std::chrono::nanoseconds execTime;
  const char* reportPath;
};

ProbeSettings& Settings() {
  static ProbeSettings settings{};
  return settings;
}

void ReportAndQuit() {
  // The driver reads the exec time with date, which knows only the wall clock.
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const double milliseconds =
      std::chrono::duration<double, std::milli>(now - Settings().execTime).count();
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);

  std::FILE* report = std::fopen(Settings().reportPath, "a");
  if (report == nullptr) {
    std::perror(Settings().reportPath);
    std::exit(EXIT_FAILURE);
  }
  std::fprintf(report, "%.1f %ld\n", milliseconds, usage.ru_maxrss);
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
  Settings() = {std::chrono::nanoseconds(std::strtoll(execTime, nullptr, 10)), reportPath};
  QCoreApplication* app = QCoreApplication::instance();
  app->installEventFilter(new FirstPaintWatcher(app));
}

Q_COREAPP_STARTUP_FUNCTION(StartWatching)

}  // namespace
}  // namespace quillomar
