#pragma once

#include <QColor>
#include <QPalette>
#include <cstdint>

namespace quillomar {

// A colour as the form stores it: with the top bit set, the low byte names a
// system colour, which follows the user's colour scheme; otherwise the low
// three bytes are red, green and blue, red in the lowest byte.
using FormColour = std::uint32_t;

constexpr FormColour kScrollBars = 0x80000000;        // system colour 0
constexpr FormColour kWindowBackground = 0x80000005;  // system colour 5
constexpr FormColour kWindowText = 0x80000008;        // system colour 8
constexpr FormColour kHighlightText = 0x8000000E;     // system colour 14
constexpr FormColour kButtonFace = 0x8000000F;        // system colour 15
constexpr FormColour kButtonText = 0x80000012;        // system colour 18
constexpr FormColour kNavy = 0x00800000;
constexpr FormColour kRed = 0x000000FF;

// The colour that `colour` stands for under the given palette.
QColor ResolveColour(FormColour colour, const QPalette& palette);

}  // namespace quillomar
