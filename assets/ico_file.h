#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "assets/icon_drawing.h"

namespace quillomar {

// The ICO file of the icon drawn at each of the designs' sizes, in their
// order, each held as its design's icoImage says.
QByteArray IcoFile(const std::vector<IconDesign>& designs);

// What keeps `bytes` from being the ICO file of those designs; empty if
// nothing does.
QString IcoProblem(const QByteArray& bytes, const std::vector<IconDesign>& designs);

}  // namespace quillomar
