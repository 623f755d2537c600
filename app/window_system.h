#pragma once

namespace quillomar {

// Picks the window system Qt is to open the window on, before the application
// object exists. Where the window would open on X11 or Wayland and neither is
// named in the environment, says so on standard error and returns false.
bool ChooseWindowSystem();

}  // namespace quillomar
