#pragma once

#include <QtGlobal>

// Systems where the window opens on X11 or Wayland, as the environment names
// them; elsewhere Qt has one window system of its own.
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD) || defined(Q_OS_NETBSD) || defined(Q_OS_OPENBSD)
#define QUILLOMAR_X11_OR_WAYLAND
#endif

namespace quillomar {

// Picks the window system Qt is to open the window on, before the application
// object exists. Where the window would open on X11 or Wayland and neither is
// named in the environment, says so on standard error and returns false.
bool ChooseWindowSystem();

}  // namespace quillomar
