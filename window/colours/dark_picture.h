#pragma once

#include <QImage>
#include <QPalette>

namespace quillomar {

// A picture drawn on a white page, as `scheme` shows it: under a light scheme
// the picture itself, sharing its pixels, and under a dark one drawn on the
// dark page (DarkPageOf) instead, each colour as OnDarkPage maps it.
QImage PictureUnderScheme(const QImage& picture, const QPalette& scheme);

// One colour of such a picture as `scheme` shows it.
QRgb ColourUnderScheme(QRgb colour, const QPalette& scheme);

}  // namespace quillomar
