// Presses Super+Up, mutter's key for maximising the focused window, as a
// keyboard would: through mutter's remote-desktop interface on the session
// bus, which is how a headless mutter takes input from outside.
//
//   mutter_maximise_key
//
// Mutter ends a remote-desktop session when the bus connection that opened
// it closes, so the keys go from one process that holds its session open
// until the last key is released.

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QString>
#include <QVariantList>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr auto kService = "org.gnome.Mutter.RemoteDesktop";
constexpr auto kSessionInterface = "org.gnome.Mutter.RemoteDesktop.Session";
// X keysyms.
constexpr unsigned kSuperLeft = 0xffeb;
constexpr unsigned kUp = 0xff52;

// Calls METHOD of the object at PATH with ARGS and returns the reply; an
// error reply ends the program.
QDBusMessage Call(const QString& path, const char* interface, const char* method,
                  const QVariantList& args = {}) {
  QDBusMessage message =
      QDBusMessage::createMethodCall(kService, path, interface, method);
  message.setArguments(args);
  const QDBusMessage reply = QDBusConnection::sessionBus().call(message);
  if (reply.type() == QDBusMessage::ErrorMessage) {
    std::fprintf(stderr, "mutter_maximise_key: %s: %s\n", method,
                 qPrintable(reply.errorMessage()));
    std::exit(EXIT_FAILURE);
  }
  return reply;
}

void Key(const QString& session, unsigned keysym, bool pressed) {
  Call(session, kSessionInterface, "NotifyKeyboardKeysym", {keysym, pressed});
}

}  // namespace

int main(int argc, char* argv[]) {
  const QCoreApplication app(argc, argv);
  if (argc != 1) {
    std::fputs("usage: mutter_maximise_key\n", stderr);
    return EXIT_FAILURE;
  }
  const QString session = Call("/org/gnome/Mutter/RemoteDesktop", kService, "CreateSession")
                              .arguments()
                              .value(0)
                              .value<QDBusObjectPath>()
                              .path();
  Call(session, kSessionInterface, "Start");
  Key(session, kSuperLeft, true);
  Key(session, kUp, true);
  Key(session, kUp, false);
  Key(session, kSuperLeft, false);
  Call(session, kSessionInterface, "Stop");
  return EXIT_SUCCESS;
}
