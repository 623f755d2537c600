#pragma once

#include <QLabel>
#include <QLineEdit>

#include "window/form1_layout.h"
#include "window/picture_box.h"

namespace quillomar {

// Builders of the form's controls from their descriptions. Each control is a
// child of `form`, named after its designer name, and takes its colours from
// the form's palette.
QLabel* BuildLabel(const LabelSpec& spec, QWidget* form);
QLineEdit* BuildInputBox(const InputBoxSpec& spec, QWidget* form);
QWidget* BuildLine(const LineSpec& spec, QWidget* form);
PictureBox* BuildPicture(const PictureSpec& spec, QWidget* form);

}  // namespace quillomar
