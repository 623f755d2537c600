#pragma once

#include <QIcon>

namespace quillomar {

// The window's icon, read from the :/quillomar.ico resource, with its rounded
// lower corners transparent. Needs a QGuiApplication.
QIcon WindowIcon();

}  // namespace quillomar
