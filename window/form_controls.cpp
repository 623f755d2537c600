#include "window/form_controls.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <algorithm>

namespace quillomar {
namespace {

// Keeps a control in its form colours: resolves them against the application
// palette when built, and again whenever the palette or the style changes, as
// a colour scheme chosen while the program runs arrives that way. Drawn
// `text` sets the palette role `textRole`; `background` sets `backgroundRole`,
// or, where that is NoRole, is only what lies behind the control.
class SchemeColours : public QObject {
 public:
  SchemeColours(QWidget* control, QPalette::ColorRole textRole, FormColour text,
                QPalette::ColorRole backgroundRole, FormColour background, double minimumContrast)
      : QObject(control),
        control_(control),
        textRole_(textRole),
        text_(text),
        backgroundRole_(backgroundRole),
        background_(background),
        minimumContrast_(minimumContrast) {
    Apply();
    control->installEventFilter(this);
    // A new scheme that leaves the control's own palette as it was, as one
    // that changes only the roles it sets does, still reaches its window.
    control->window()->installEventFilter(this);
  }

  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::PaletteChange:
      case QEvent::ApplicationPaletteChange:
      case QEvent::StyleChange: Apply(); break;
      default: break;
    }
    return false;
  }

 private:
  // Setting the palette that the control already has sends no PaletteChange,
  // so the one that this sets off ends here.
  void Apply() {
    const ControlColours colours = ResolveLegibleColours(
        text_, background_, QApplication::palette(control_), minimumContrast_);
    QPalette palette = control_->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
      palette.setColor(group, textRole_, colours.text);
      if (backgroundRole_ != QPalette::NoRole) {
        palette.setColor(group, backgroundRole_, colours.background);
      }
    }
    control_->setPalette(palette);
  }

  QWidget* control_;
  QPalette::ColorRole textRole_;
  FormColour text_;
  QPalette::ColorRole backgroundRole_;
  FormColour background_;
  double minimumContrast_;
};

}  // namespace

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
  new SchemeColours(label, QPalette::WindowText, layout.textColour, QPalette::Window,
                    layout.background, MinimumTextContrast(layout.textColour));
  if (layout.description != nullptr) {
    label->setAccessibleDescription(QString::fromUtf8(layout.description));
  }
  return label;
}

QLineEdit* BuildInputBox(const InputBoxLayout& layout, QWidget* form) {
  auto* box = new QLineEdit(form);
  box->setObjectName(QString::fromUtf8(layout.name));
  box->setGeometry(layout.rect.ToPixels());
  box->setFont(MakeFont(FormFont::Body));  // before the text, which is laid out only once then
  box->setText(QString::fromUtf8(layout.startText));
  box->setMaxLength(layout.maxLength);
  box->setAlignment(layout.alignment | Qt::AlignVCenter);
  box->setFocusPolicy(layout.tabStop ? Qt::StrongFocus : Qt::ClickFocus);
  new SchemeColours(box, QPalette::Text, kWindowText, QPalette::Base, layout.background,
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
  new SchemeColours(line, QPalette::Window, kWindowText, QPalette::NoRole, kBackgroundPage,
                    kLineContrast);
  return line;
}

PictureBox* BuildPicture(const PictureLayout& layout, QWidget* form) {
  auto* picture = new PictureBox(QPixmap(QString::fromUtf8(layout.resource)), form);
  picture->setObjectName(QString::fromUtf8(layout.name));
  picture->setGeometry(layout.rect.ToPixels());
  picture->setAccessibleName(QString::fromUtf8(layout.accessibleName));
  picture->setAccessibleDescription(QString::fromUtf8(layout.description));
  return picture;
}

}  // namespace quillomar
