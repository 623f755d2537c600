#include "window/form1.h"

#include <QEvent>
#include <QLocale>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <iterator>
#include <vector>

#include "assets/background_page.h"
#include "form_logic/spoken_result.h"
#include "window/colours/dark_picture.h"
#include "window/form1_layout.h"
#include "window/form_controls.h"
#include "window/maker_details.h"
#include "window/message_box.h"
#include "window/picture_reader.h"
#include "window/result_selection.h"
#include "window/window_icon.h"

namespace quillomar {
namespace {

// A sizing border, the system menu, minimise and close; no maximise.
constexpr Qt::WindowFlags kFrame = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                   Qt::WindowCloseButtonHint;

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

Form1::Form1(QWidget* parent)
    : QWidget(parent, kFrame),
      mark_(BuiltInFormatReader(QStringLiteral(":/background_mark.png"), "png").read()),
      recalculation_(*this, QLocale().decimalPoint().toStdString()) {
  setObjectName(QStringLiteral("Form1"));
  ShowPageUnderScheme();
  setWindowTitle(QStringLiteral("Quillomar"));
  resize(TwipsToPixels(kFormWidth), TwipsToPixels(kFormHeight));

  // The controls stack in the order they are built, bottom first: the labels
  // in the order of their table (Label2 over the end of Label5(7)), the frame
  // lines over them (Line1(0) over the foot of Label4(0)), the logo, and the
  // input boxes over the labels that reach under them.
  for (const LabelLayout& layout : FormLabels()) {
    QLabel* label = BuildLabel(layout, this);
    if (layout.result) resultLabels_[static_cast<std::size_t>(*layout.result)] = label;
  }
  for (const LineLayout& line : FormLines()) BuildLine(line, this);
  connect(BuildPicture(FormLogo(), this), &PictureBox::doubleClicked, this, &Form1::ShowAbout);
  for (const InputBoxLayout& box : FormInputBoxes()) {
    inputBoxes_[Place(box.field)] = BuildInputBox(box, this);
  }
  notice_ = new SpokenNotice(this);
  new ResultSelection(resultLabels_, inputBoxes_, this);

  // Tab moves through the tab stops by their tab index, and the first of them
  // starts with the focus.
  std::vector<InputBoxLayout> tabStops;
  const auto& boxes = FormInputBoxes();
  std::copy_if(boxes.begin(), boxes.end(), std::back_inserter(tabStops),
               [](const InputBoxLayout& box) { return box.tabStop; });
  std::sort(tabStops.begin(), tabStops.end(), [](const InputBoxLayout& a, const InputBoxLayout& b) {
    return a.tabIndex < b.tabIndex;
  });
  for (std::size_t i = 1; i < tabStops.size(); ++i) {
    setTabOrder(Box(tabStops[i - 1].field), Box(tabStops[i].field));
  }
  Box(tabStops.front().field)->setFocus();

  // Connected only now, so that building the window runs no calculation.
  for (QLineEdit* box : inputBoxes_) {
    connect(box, &QLineEdit::textChanged, this, [this] { recalculation_.RecalculateDip(); });
  }
}

void Form1::paintEvent(QPaintEvent*) {
  // The page at its natural size from the top-left corner, and its mark;
  // beyond the page the button face of the current colour scheme.
  QPainter painter(this);
  painter.fillRect(rect(), ResolveColour(kButtonFace, palette()));
  painter.fillRect(QRect(0, 0, kPageWidth, kPageHeight), QColor::fromRgb(pageShown_));
  painter.drawImage(mark_.offset(), markShown_);
  // The icon is handed over once the first frame is on the screen: on X11
  // that means decoding every size of it and sending them all to the window
  // manager, which would otherwise hold the first frame up by a tenth.
  if (!iconGiven_) QTimer::singleShot(0, this, &Form1::GiveIcon);
}

void Form1::GiveIcon() {
  if (iconGiven_) return;
  iconGiven_ = true;
  setWindowIcon(WindowIcon());
}

void Form1::ShowPageUnderScheme() {
  pageShown_ = ColourUnderScheme(kPageColour, palette());
  markShown_ = PictureUnderScheme(mark_, palette());
}

void Form1::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::PaletteChange) {
    ShowPageUnderScheme();
    update();
  }
  // A window minimised before its first frame still shows its icon.
  if (event->type() == QEvent::WindowStateChange && isMinimized()) GiveIcon();
  // Not every window manager honours the missing maximise button: some still
  // maximise on a double-click of the caption. Undo it once the state settles.
  if (event->type() == QEvent::WindowStateChange && isMaximized()) {
    QTimer::singleShot(0, this, [this] { setWindowState(windowState() & ~Qt::WindowMaximized); });
  }
}

std::string Form1::InputText(InputField box) const { return Box(box)->text().toStdString(); }

void Form1::SetInputText(InputField box, std::string_view text) {
  Box(box)->setText(FromUtf8(text));
}

void Form1::SetCaption(ResultLabel label, std::string_view caption) {
  QLabel* shown = resultLabels_[static_cast<std::size_t>(label)];
  shown->setText(FromUtf8(caption));
  shown->setSelection(0, 0);  // nothing of the old caption stays selected to be copied
  if (label != ResultLabel::Label6) return;
  // The symbol is drawn as a glyph and spoken as what it shows. Renamed only
  // when it changes: every new name is an event for a screen reader.
  const QString name = FromUtf8(ProfileSymbolInWords(caption));
  if (shown->accessibleName() != name) shown->setAccessibleName(name);
}

void Form1::ShowErrorMessage(std::string_view prompt, std::string_view title) {
  ShowMessage(this, FromUtf8(prompt), FromUtf8(title), QMessageBox::Critical);
}

void Form1::Announce(std::string_view sentence) { notice_->Say(FromUtf8(sentence)); }

void Form1::ShowAbout() {
  const QString title = QStringLiteral("关于本程序！");
  // It opens on a mouse click, and a screen reader that is still handling
  // the click may take the new message as its focus without reading it.
  notice_->Say(title + u' ' + AboutText().simplified());
  ShowMessage(this, AboutText(), title, QMessageBox::NoIcon);
}

}  // namespace quillomar
