#pragma once

#include <QString>
#include <Qt>
#include <array>
#include <optional>

#include "calc/input_field.h"
#include "calc/input_quantity.h"
#include "form_logic/dip_form.h"
#include "window/colours/form_colours.h"
#include "window/form_fonts.h"
#include "window/twips.h"

namespace quillomar {

// The client area of the window (twips).
constexpr int kFormWidth = 5340;
constexpr int kFormHeight = 5340;

// A static text. It paints its whole rectangle, has no border and draws its
// caption from the top edge.
struct LabelLayout {
  const char* name;
  TwipsRect rect;
  QString caption;
  FormFont font;
  FormColour textColour;
  FormColour background;
  Qt::AlignmentFlag alignment;
  // For the two results: which of them the label shows, and what a screen
  // reader says its text is (the text itself is the label's accessible name).
  std::optional<ResultLabel> result = std::nullopt;
  const char* description = nullptr;
};

// A single-line edit box with the ordinary sunken frame, in the Body font.
struct InputBoxLayout {
  InputField field;
  const char* name;
  TwipsRect rect;
  const char* startText;
  int maxLength;  // characters
  FormColour background;
  Qt::AlignmentFlag alignment;
  int tabIndex;  // the focus moves through the tab stops in this order
  bool tabStop;
  const char* accessibleName;  // the caption beside the box, without its colon
};

// A straight line one pixel wide in the window-text colour, (x1, y1) to
// (x2, y2) in twips; each is either horizontal or vertical.
struct LineLayout {
  const char* name;
  int x1, y1, x2, y2;
};

// A picture stretched to its rectangle, without a border.
struct PictureLayout {
  const char* name;
  TwipsRect rect;
  const char* resource;  // a PPM picture among the resources
  const char* accessibleName;
  const char* description;
};

// The tables of the controls; Form1 builds and stacks them.
const std::array<LabelLayout, 15>& FormLabels();
// One box for each input, in the order of kInputs.
const std::array<InputBoxLayout, kInputs.size()>& FormInputBoxes();
const std::array<LineLayout, 8>& FormLines();
const PictureLayout& FormLogo();

}  // namespace quillomar
