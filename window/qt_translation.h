#pragma once

#include <QCoreApplication>

namespace quillomar {

// Loads Qt's own Simplified Chinese texts (the OK button of a message reads
// "确定"), where Debian's qt6-translations-l10n has installed them. The
// translator lives as long as the application.
void InstallQtChineseTranslation(QCoreApplication& application);

}  // namespace quillomar
