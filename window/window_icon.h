#pragma once

#include <QIcon>

namespace quillomar {

// The window's icon at every size of the desktop's icon theme, from the
// :/icons resources, so that a title bar, a task bar or a high-dpi screen
// each gets a picture drawn for its size. Needs a QGuiApplication.
QIcon WindowIcon();

}  // namespace quillomar
