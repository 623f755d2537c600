#include "window/form_controls.h"

#include <QFontMetrics>
#include <algorithm>

#include "window/colours/scheme_colours.h"
#include "window/input_box.h"
#include "window/picture_reader.h"

namespace quillomar {

QLabel* BuildLabel(const LabelLayout& layout, QWidget* form) {
  auto* label = new QLabel(layout.caption, form);
  label->setObjectName(QString::fromUtf8(layout.name));
  label->setGeometry(layout.rect.ToPixels());
  label->setFont(MakeFont(layout.font));
  // The user-interface face differs by desktop and language; whichever it is,
  // the caption keeps to its rectangle.
  if (layout.font == FormFont::Contact) {
    label->setFont(FitToWidth(label->font(), layout.caption, label->width()));
  }
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(layout.alignment | Qt::AlignTop);
  label->setAutoFillBackground(true);
  // A face taller than the rectangle (WenQuanYi Zen Hei has a large ascent)
  // would put the title's underline just below it; aligned to the bottom
  // edge instead, the caption rises the pixel or two that makes it show.
  const QFontMetrics metrics(label->font());
  if (label->font().underline() &&
      metrics.ascent() + metrics.underlinePos() + metrics.lineWidth() > label->height()) {
    label->setAlignment(layout.alignment | Qt::AlignBottom);
  }
  FollowColourScheme(label, QPalette::WindowText, layout.textColour, QPalette::Window,
                     layout.background, MinimumTextContrast(layout.textColour));
  if (layout.description != nullptr) {
    label->setAccessibleDescription(QString::fromUtf8(layout.description));
  }
  return label;
}

QLineEdit* BuildInputBox(const InputBoxLayout& layout, QWidget* form) {
  auto* box = new InputBox(form);
  box->setObjectName(QString::fromUtf8(layout.name));
  box->setGeometry(layout.rect.ToPixels());
  box->setFont(MakeFont(FormFont::Body));  // before the text, which is laid out only once then
  box->setText(QString::fromUtf8(layout.startText));
  box->setMaxLength(layout.maxLength);
  box->setAlignment(layout.alignment | Qt::AlignVCenter);
  box->setFocusPolicy(layout.tabStop ? Qt::StrongFocus : Qt::ClickFocus);
  FollowColourScheme(box, QPalette::Text, kWindowText, QPalette::Base, layout.background,
                     MinimumTextContrast(kWindowText));
  box->setAccessibleName(QString::fromUtf8(layout.accessibleName));
  return box;
}

QWidget* BuildLine(const LineLayout& layout, QWidget* form) {
  auto* line = new QWidget(form);
  line->setObjectName(QString::fromUtf8(layout.name));
  // Both end points are drawn, so that the corners of a frame meet.
  const int left = TwipsToPixels(std::min(layout.x1, layout.x2));
  const int top = TwipsToPixels(std::min(layout.y1, layout.y2));
  const int right = TwipsToPixels(std::max(layout.x1, layout.x2));
  const int bottom = TwipsToPixels(std::max(layout.y1, layout.y2));
  line->setGeometry(left, top, right - left + 1, bottom - top + 1);
  line->setAutoFillBackground(true);
  // Filled with the window-text colour, which must show on the page behind.
  FollowColourScheme(line, QPalette::Window, kWindowText, QPalette::NoRole, kBackgroundPage,
                     kLineContrast);
  return line;
}

PictureBox* BuildPicture(const PictureLayout& layout, QWidget* form) {
  auto* picture =
      new PictureBox(BuiltInFormatReader(QString::fromUtf8(layout.resource), "ppm").read(), form);
  picture->setObjectName(QString::fromUtf8(layout.name));
  picture->setGeometry(layout.rect.ToPixels());
  picture->setAccessibleName(QString::fromUtf8(layout.accessibleName));
  picture->setAccessibleDescription(QString::fromUtf8(layout.description));
  return picture;
}

}  // namespace quillomar
