#include <QApplication>
#include <QLineEdit>
#include <QtTest>
#include <algorithm>
#include <utility>

#include "drawn_contrast.h"
#include "message_watchdog.h"
#include "window/form1.h"
#include "window/form_fonts.h"

namespace quillomar {
namespace {

// A dark scheme as the usual dark themes give it: light text on dark
// buttons, boxes and windows; `highlightedText` is the text on a selection,
// which the form also paints its labels in.
QPalette DarkScheme(const QColor& highlightedText) {
  QPalette scheme;
  for (const auto& [role, colour] : {std::pair{QPalette::WindowText, QColor(0xff, 0xff, 0xff)},
                                     {QPalette::Button, QColor(0x42, 0x42, 0x45)},
                                     {QPalette::Midlight, QColor(0x5e, 0x5c, 0x5b)},
                                     {QPalette::Text, QColor(0xff, 0xff, 0xff)},
                                     {QPalette::ButtonText, QColor(0xff, 0xff, 0xff)},
                                     {QPalette::Base, QColor(0x3d, 0x3d, 0x3d)},
                                     {QPalette::Window, QColor(0x22, 0x20, 0x20)},
                                     {QPalette::Highlight, QColor(0x12, 0x60, 0x8a)},
                                     {QPalette::HighlightedText, highlightedText}}) {
    scheme.setColor(role, colour);
  }
  return scheme;
}

}  // namespace

// Under any colour scheme, set before the window is built or while it is
// shown, every caption and line keeps its contrast, read from the pixels.
class ColourSchemeTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    InstallChineseFontSubstitutes();
    light_ = QApplication::palette();
  }

  void cleanup() { QApplication::setPalette(light_); }

  void everyCaptionAndLineStaysLegible_data() {
    QTest::addColumn<QPalette>("scheme");
    QTest::addColumn<bool>("whileShown");
    // The usual dark scheme keeps a white selection text, so the labels stay
    // white and their light button text would vanish on them.
    const QPalette whiteLabels = DarkScheme(QColor(0xf9, 0xf9, 0xf9));
    // One that darkens the selection text darkens the labels, under the fixed
    // navy and red.
    const QPalette darkLabels = DarkScheme(QColor(0x30, 0x30, 0x30));
    QTest::newRow("light") << light_ << false;
    QTest::newRow("dark, white labels, before the window") << whiteLabels << false;
    QTest::newRow("dark, white labels, while shown") << whiteLabels << true;
    QTest::newRow("dark, dark labels, before the window") << darkLabels << false;
    QTest::newRow("dark, dark labels, while shown") << darkLabels << true;
  }

  void everyCaptionAndLineStaysLegible() {
    QFETCH(QPalette, scheme);
    QFETCH(bool, whileShown);
    if (!whileShown) QApplication::setPalette(scheme);
    Form1 form;
    ShowWithResults(form);
    if (whileShown) SetScheme(form, scheme);

    for (const DrawnContrast& control : MeasureDrawnContrast(form, form.grab().toImage())) {
      qInfo("%-10s %s on %s  %5.2f:1", qPrintable(control.name), qPrintable(control.drawn.name()),
            qPrintable(control.behind.name()), control.ratio);
      QVERIFY2(control.ratio >= control.minimum,
               qPrintable(QStringLiteral("%1 shows at %2:1, less than %3:1")
                              .arg(control.name)
                              .arg(control.ratio, 0, 'f', 2)
                              .arg(control.minimum)));
    }
  }

  void aDarkSchemeIsFollowedWhereItIsLegible() {
    QApplication::setPalette(DarkScheme(QColor(0xf9, 0xf9, 0xf9)));
    Form1 form;
    ShowWithResults(form);
    const QList<DrawnContrast> measured = MeasureDrawnContrast(form, form.grab().toImage());
    const auto find = [&](const QString& name) {
      return *std::ranges::find(measured, name, &DrawnContrast::name);
    };
    // Light text on dark buttons and boxes, as the scheme has it...
    QVERIFY(find("Label5(1)").drawn.lightness() > 200);
    QCOMPARE(find("Label5(1)").behind, QColor(0x42, 0x42, 0x45));
    QCOMPARE(find("Text2").behind, QColor(0x3d, 0x3d, 0x3d));
    QCOMPARE(find("Text1").behind, QColor(0x5e, 0x5c, 0x5b));
    // ...but the standard black on the white labels and for the lines.
    QVERIFY(find("Label5(8)").drawn.lightness() < 40);
    QCOMPARE(find("Label5(8)").behind, QColor(0xf9, 0xf9, 0xf9));
    QCOMPARE(find("Line1(0)").drawn, QColor(0, 0, 0));
    // The button face beyond the background picture follows too.
    form.resize(700, 900);
    QTRY_COMPARE(form.grab().toImage().pixelColor(650, 100), QColor(0x42, 0x42, 0x45));
  }

  void theLightSchemeComesBackPixelForPixel() {
    Form1 form;
    ShowWithResults(form);
    const QImage before = form.grab().toImage();
    SetScheme(form, DarkScheme(QColor(0x30, 0x30, 0x30)));
    QVERIFY(form.grab().toImage() != before);
    SetScheme(form, light_);
    QCOMPARE(form.grab().toImage(), before);
  }

 private:
  // A new application palette reaches the widgets through posted events;
  // the labels show its highlighted-text colour once they are through.
  static void SetScheme(Form1& form, const QPalette& scheme) {
    QApplication::setPalette(scheme);
    const auto* label = form.findChild<QWidget*>("Label5(8)");
    const QPoint inside = label->geometry().bottomRight() - QPoint(1, 1);
    QTRY_COMPARE(form.grab().toImage().pixelColor(inside),
                 scheme.color(QPalette::HighlightedText));
  }

  // Shown with text in every box and both results; a message, which none of
  // these entries should bring, would be answered and fail the test.
  static void ShowWithResults(Form1& form) {
    MessageWatchdog watchdog(&form);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    for (const auto& [box, text] :
         {std::pair{"Text2", "0"}, std::pair{"Text3", "60"}, std::pair{"Text4", "45"}}) {
      QTest::keyClicks(form.findChild<QLineEdit*>(box), text);
    }
    QCOMPARE(watchdog.Take().size(), 0);
  }

  QPalette light_;
};

}  // namespace quillomar

QTEST_MAIN(quillomar::ColourSchemeTest)
#include "colour_scheme_test.moc"
