#pragma once

#include <QImage>

namespace quillomar {

// How far apart two images of one size look: the mean absolute difference of
// their red, green, blue and alpha channels, 0 (the same) to 255.
double MeanDifference(const QImage& a, const QImage& b);

}  // namespace quillomar
