#include "app/start_up_report.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

#include "app/window_system.h"

namespace quillomar {
namespace {

struct HeldMessage {
  QtMsgType type;
  QByteArray category;
  QString text;
};

std::mutex heldLock;
std::vector<HeldMessage> held;
QtMessageHandler passOn = nullptr;

// The plugin names Qt lists at the end of its fatal message, without the
// closing full stop.
QByteArray AvailablePlugins(const QString& fatal) {
  const QString lead = QStringLiteral("Available platform plugins are: ");
  const qsizetype start = fatal.indexOf(lead);
  if (start < 0) return {};
  QString plugins = fatal.mid(start + lead.size()).trimmed();
  if (plugins.endsWith(u'.')) plugins.chop(1);
  return plugins.toLocal8Bit();
}

#ifdef QUILLOMAR_X11_OR_WAYLAND
QByteArray EnvironmentSetting(const char* name) {
  return qEnvironmentVariableIsSet(name) ? name + ("=" + qgetenv(name))
                                         : name + QByteArray(" unset");
}
#endif

bool HeldMessageHas(const char* phrase) {
  for (const HeldMessage& message : held) {
    if (message.text.contains(QLatin1String(phrase))) return true;
  }
  return false;
}

// One line: what was tried and what to do about it.
QByteArray FailureLine(const QString& fatal) {
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  QByteArray line = "quillomar: could not open the window: tried the platform \"" +
                    (platform.isEmpty() ? QByteArray("default") : platform) + "\"";
  const bool unknown = HeldMessageHas("Could not find the Qt platform plugin");
#ifdef QUILLOMAR_X11_OR_WAYLAND
  if (!unknown) {
    return line + " with " + EnvironmentSetting("DISPLAY") + " and " +
           EnvironmentSetting("WAYLAND_DISPLAY") +
           ", and no display server answered; start one, point DISPLAY or WAYLAND_DISPLAY at a "
           "running one, or run it under a virtual X server: xvfb-run quillomar\n";
  }
#endif
  line += unknown ? ", which this Qt does not have; set QT_QPA_PLATFORM to one it has"
                  : ", and it did not start; set QT_QPA_PLATFORM to another one";
  const QByteArray plugins = AvailablePlugins(fatal);
  if (!plugins.isEmpty()) line += " (" + plugins + ")";
  return line + " or unset it\n";
}

void HoldOrFail(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  const std::scoped_lock lock(heldLock);
  if (type == QtFatalMsg) {
    std::fputs(FailureLine(text).constData(), stderr);
    std::fflush(stderr);
    // Ends here rather than unwinding an application object half built.
    std::_Exit(EXIT_FAILURE);
  }
  held.push_back({type, context.category, text});
}

}  // namespace

StartUpReport::StartUpReport() { passOn = qInstallMessageHandler(HoldOrFail); }

StartUpReport::~StartUpReport() {
  qInstallMessageHandler(passOn);
  const std::scoped_lock lock(heldLock);
  for (const HeldMessage& message : held) {
    const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
    qt_message_output(message.type, context, message.text);
  }
  held.clear();
}

}  // namespace quillomar
