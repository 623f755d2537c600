#include "window/form_controls.h"

#include <QFontMetrics>
#include <algorithm>

namespace quillomar {
namespace {

void SetColours(QWidget* widget, QPalette::ColorRole textRole, FormColour text,
                QPalette::ColorRole backgroundRole, FormColour background) {
  QPalette palette = widget->palette();
  const QPalette& scheme = widget->parentWidget()->palette();
  for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(group, textRole, ResolveColour(text, scheme));
    palette.setColor(group, backgroundRole, ResolveColour(background, scheme));
  }
  widget->setPalette(palette);
}

}  // namespace

QLabel* BuildLabel(const LabelSpec& spec, QWidget* form) {
  auto* label = new QLabel(spec.caption, form);
  label->setObjectName(QString::fromUtf8(spec.name));
  label->setGeometry(spec.rect.ToPixels());
  label->setFont(MakeFont(spec.font));
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(spec.alignment | Qt::AlignTop);
  label->setAutoFillBackground(true);
  // A face taller than the rectangle (WenQuanYi Zen Hei has a large ascent)
  // would put the title's underline just below it; aligned to the bottom
  // edge instead, the caption rises the pixel or two that makes it show.
  const QFontMetrics metrics(label->font());
  if (label->font().underline() &&
      metrics.ascent() + metrics.underlinePos() + metrics.lineWidth() > label->height()) {
    label->setAlignment(spec.alignment | Qt::AlignBottom);
  }
  SetColours(label, QPalette::WindowText, spec.textColour, QPalette::Window, spec.background);
  if (spec.description != nullptr) {
    label->setAccessibleDescription(QString::fromUtf8(spec.description));
  }
  return label;
}

QLineEdit* BuildInputBox(const InputBoxSpec& spec, QWidget* form) {
  auto* box = new QLineEdit(form);
  box->setObjectName(QString::fromUtf8(spec.name));
  box->setGeometry(spec.rect.ToPixels());
  box->setFont(MakeFont(FormFont::Body));  // before the text, which is laid out only once then
  box->setText(QString::fromUtf8(spec.startText));
  box->setMaxLength(spec.maxLength);
  box->setAlignment(spec.alignment | Qt::AlignVCenter);
  box->setFocusPolicy(spec.tabStop ? Qt::StrongFocus : Qt::ClickFocus);
  SetColours(box, QPalette::Text, kWindowText, QPalette::Base, spec.background);
  box->setAccessibleName(QString::fromUtf8(spec.accessibleName));
  return box;
}

QWidget* BuildLine(const LineSpec& spec, QWidget* form) {
  auto* line = new QWidget(form);
  line->setObjectName(QString::fromUtf8(spec.name));
  // Both end points are drawn, so that the corners of a frame meet.
  const int left = TwipsToPixels(std::min(spec.x1, spec.x2));
  const int top = TwipsToPixels(std::min(spec.y1, spec.y2));
  const int right = TwipsToPixels(std::max(spec.x1, spec.x2));
  const int bottom = TwipsToPixels(std::max(spec.y1, spec.y2));
  line->setGeometry(left, top, right - left + 1, bottom - top + 1);
  line->setAutoFillBackground(true);
  SetColours(line, QPalette::WindowText, kWindowText, QPalette::Window, kWindowText);
  return line;
}

PictureBox* BuildPicture(const PictureSpec& spec, QWidget* form) {
  auto* picture = new PictureBox(QPixmap(QString::fromUtf8(spec.resource)), form);
  picture->setObjectName(QString::fromUtf8(spec.name));
  picture->setGeometry(spec.rect.ToPixels());
  picture->setAccessibleName(QString::fromUtf8(spec.accessibleName));
  picture->setAccessibleDescription(QString::fromUtf8(spec.description));
  return picture;
}

}  // namespace quillomar
