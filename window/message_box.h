#pragma once

#include <QMessageBox>
#include <QString>

namespace quillomar {

// Shows a modal message with an OK button only and returns once the user has
// dismissed it. Line breaks may be CR LF; each shows as one break.
void ShowMessage(QWidget* parent, const QString& prompt, const QString& title,
                 QMessageBox::Icon icon);

}  // namespace quillomar
