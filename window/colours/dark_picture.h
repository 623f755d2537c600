#pragma once

#include <QImage>
#include <QPalette>
#include <QPixmap>

namespace quillomar {

// A picture drawn on a white page, as `scheme` shows it: as it is under a
// light scheme, and under a dark one drawn on the dark page (DarkPageOf)
// instead, each colour as OnDarkPage maps it.
QPixmap PictureUnderScheme(const QImage& picture, const QPalette& scheme);

}  // namespace quillomar
