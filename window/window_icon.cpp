#include "window/window_icon.h"

#include <QDir>

namespace quillomar {

QIcon WindowIcon() {
  QIcon icon;
  const QDir icons(QStringLiteral(":/icons"));
  for (const QString& name : icons.entryList({QStringLiteral("*.png")}, QDir::Files)) {
    icon.addFile(icons.filePath(name));
  }
  return icon;
}

}  // namespace quillomar
