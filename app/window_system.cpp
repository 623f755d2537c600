#include "app/window_system.h"

#include <QByteArray>
#include <QtGlobal>
#include <cstdio>

namespace quillomar {

#ifdef QUILLOMAR_X11_OR_WAYLAND

bool ChooseWindowSystem() {
  if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) return true;
  const bool x11 = !qEnvironmentVariableIsEmpty("DISPLAY");
  const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
  if (!x11 && !wayland) {
    std::fputs(
        "quillomar: no display to open the window on: neither DISPLAY nor WAYLAND_DISPLAY "
        "is set; start it from a desktop session, or on a machine without one under a "
        "virtual X server: xvfb-run quillomar\n",
        stderr);
    return false;
  }
  // On a Wayland session that also offers X11 (XWayland) the window goes to X11:
  // there the compositor draws the frame and leaves out the maximise button the
  // window does not ask for, where Qt's own Wayland frame always draws one.
  // Wayland remains the fallback when the X server does not answer.
  const char* platforms = x11 && wayland ? "xcb;wayland" : x11 ? "xcb" : "wayland";
  qputenv("QT_QPA_PLATFORM", QByteArray(platforms));
  return true;
}

#else

bool ChooseWindowSystem() { return true; }

#endif

}  // namespace quillomar
