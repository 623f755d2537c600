// The start-up benchmark's full floor: what the calculator's window shows at
// start, and nothing the program does besides. Its fifteen captions in their
// faces and sizes, its four boxes, its eight frame lines, the logo and the
// white page with its mark, taken from the window's own tables and built as
// plain Qt widgets in straight-line code: no colour scheme followed, no
// recalculation, no screen-reader names, no icon.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

#include "assets/background_page.h"
#include "window/form1_layout.h"
#include "window/picture_reader.h"

namespace quillomar {
namespace {

void SetColour(QWidget* widget, QPalette::ColorRole role, FormColour colour) {
  QPalette palette = widget->palette();
  palette.setColor(role, ResolveColour(colour, palette));
  widget->setPalette(palette);
}

QLabel* Picture(const QImage& picture, QWidget* form) {
  auto* label = new QLabel(form);
  label->setPixmap(QPixmap::fromImage(picture));
  return label;
}

}  // namespace
}  // namespace quillomar

int main(int argc, char* argv[]) {
  using namespace quillomar;
  QApplication app(argc, argv);
  ChooseChineseFaces();

  QWidget form;
  form.setWindowTitle(QStringLiteral("Quillomar"));
  form.resize(TwipsToPixels(kFormWidth), TwipsToPixels(kFormHeight));
  QPalette page = form.palette();
  page.setColor(QPalette::Window, QColor::fromRgb(kPageColour));
  form.setPalette(page);

  // The background page's mark, at the place its picture holds.
  const QImage markPicture =
      BuiltInFormatReader(QStringLiteral(":/background_mark.png"), "png").read();
  Picture(markPicture, &form)->setGeometry(QRect(markPicture.offset(), markPicture.size()));

  for (const LabelLayout& layout : FormLabels()) {
    auto* label = new QLabel(layout.caption, &form);
    label->setGeometry(layout.rect.ToPixels());
    label->setFont(MakeFont(layout.font));
    if (layout.font == FormFont::Contact) {
      label->setFont(FitToWidth(label->font(), layout.caption, label->width()));
    }
    label->setTextFormat(Qt::PlainText);
    // The underlined title at its rectangle's foot, where the window puts it
    // when the installed Hei face is too tall to show the line from the top.
    label->setAlignment(layout.alignment |
                        (label->font().underline() ? Qt::AlignBottom : Qt::AlignTop));
    label->setAutoFillBackground(true);
    SetColour(label, QPalette::WindowText, layout.textColour);
    SetColour(label, QPalette::Window, layout.background);
  }
  for (const LineLayout& layout : FormLines()) {
    auto* line = new QWidget(&form);
    // Both end points are drawn, as QRect takes two corners.
    line->setGeometry(QRect(QPoint(TwipsToPixels(layout.x1), TwipsToPixels(layout.y1)),
                            QPoint(TwipsToPixels(layout.x2), TwipsToPixels(layout.y2)))
                          .normalized());
    line->setAutoFillBackground(true);
    SetColour(line, QPalette::Window, kWindowText);
  }
  QLabel* logo =
      Picture(BuiltInFormatReader(QString::fromUtf8(FormLogo().resource), "ppm").read(), &form);
  logo->setGeometry(FormLogo().rect.ToPixels());
  logo->setScaledContents(true);
  for (const InputBoxLayout& layout : FormInputBoxes()) {
    auto* box = new QLineEdit(&form);
    box->setGeometry(layout.rect.ToPixels());
    box->setFont(MakeFont(FormFont::Body));
    box->setText(QString::fromUtf8(layout.startText));
    box->setMaxLength(layout.maxLength);
    box->setAlignment(layout.alignment | Qt::AlignVCenter);
    SetColour(box, QPalette::Base, layout.background);
    // The first tab stop starts with the focus, its caret shown.
    if (layout.tabStop && layout.tabIndex == 1) box->setFocus();
  }

  form.show();
  return QApplication::exec();
}
