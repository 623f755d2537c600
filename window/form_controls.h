#pragma once

#include <QLabel>
#include <QLineEdit>

#include "window/form1_layout.h"
#include "window/picture_box.h"

namespace quillomar {

// Builders of the form's controls from their descriptions. Each control is a
// child of `form`, named after its designer name, and takes its colours from
// the form's palette.
QLabel* BuildLabel(const LabelLayout& layout, QWidget* form);
QLineEdit* BuildInputBox(const InputBoxLayout& layout, QWidget* form);
QWidget* BuildLine(const LineLayout& layout, QWidget* form);
PictureBox* BuildPicture(const PictureLayout& layout, QWidget* form);

}  // namespace quillomar
