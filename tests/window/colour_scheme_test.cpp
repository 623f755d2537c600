#include <QApplication>
#include <QHash>
#include <QSet>
#include <QLineEdit>
#include <QtTest>
#include <algorithm>
#include <utility>

#include "tests/support/drawn_contrast.h"
#include "tests/support/message_watchdog.h"
#include "colour_arithmetic/colour_contrast.h"
#include "window/form1.h"
#include "window/form1_layout.h"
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
    ChooseChineseFaces();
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

  // Under a dark scheme the form is one dark page, the window background of
  // the scheme: the page of the picture, and every label that shows white on
  // the white page. Only what stands out under the light scheme stands out:
  // the button faces of Label5(1) and the contact line, and the boxes.
  void aDarkSchemeIsOneDarkPage_data() {
    QTest::addColumn<QPalette>("scheme");
    QTest::newRow("white selection text") << DarkScheme(QColor(0xf9, 0xf9, 0xf9));
    QTest::newRow("dark selection text") << DarkScheme(QColor(0x30, 0x30, 0x30));
  }

  void aDarkSchemeIsOneDarkPage() {
    QFETCH(QPalette, scheme);
    QApplication::setPalette(scheme);
    Form1 form;
    ShowWithResults(form);
    const QImage shown = form.grab().toImage();
    const QColor page = scheme.color(QPalette::Base);

    QCOMPARE(UncoveredPageColours(form, shown), QSet<QRgb>{page.rgb()});

    const QList<DrawnContrast> measured = MeasureDrawnContrast(form, shown);
    const auto behind = [&](const QString& name) {
      return std::ranges::find(measured, name, &DrawnContrast::name)->behind;
    };
    for (const LabelLayout& label : FormLabels()) {
      const bool ownFace = label.background == kButtonFace;
      QCOMPARE(behind(label.name), ownFace ? scheme.color(QPalette::Button) : page);
    }
    QCOMPARE(behind("Text1"), scheme.color(QPalette::Midlight));
    QCOMPARE(behind("Text2"), page);

    // The picture's blue mark still shows, lighter than the page and bluish,
    // and beyond the picture the button face.
    form.resize(700, 900);
    QTRY_COMPARE(form.grab().toImage().pixelColor(650, 100), scheme.color(QPalette::Button));
    const QImage large = form.grab().toImage();
    QColor mark = page;
    for (int y = 650; y < 720; ++y) {
      for (int x = 20; x < 160; ++x) {
        if (large.pixelColor(x, y).lightness() > mark.lightness()) mark = large.pixelColor(x, y);
      }
    }
    QVERIFY2(mark.blue() > mark.red() + 30 && mark.lightness() > page.lightness() + 60,
             qPrintable(mark.name()));
  }

  // The logo lies on the dark page as it lies on the white one: its tile
  // barely stands out from the page, and its drawing stands out from the tile
  // as much as under the light scheme.
  void theLogoReadsOnTheDarkPage() {
    const LogoContrast light = MeasureLogo(light_);
    const QPalette dark = DarkScheme(QColor(0xf9, 0xf9, 0xf9));
    const LogoContrast onDark = MeasureLogo(dark);
    qInfo("logo tile on the page %.2f:1 light, %.2f:1 dark; drawing on the tile %.2f:1 light, "
          "%.2f:1 dark",
          light.tileOnPage, onDark.tileOnPage, light.drawingOnTile, onDark.drawingOnTile);
    QVERIFY(onDark.tileOnPage < 1.2);
    QVERIFY(onDark.drawingOnTile > light.drawingOnTile - 0.5);
  }

  // A change of scheme while the window is shown repaints all of it at once,
  // as it would look started under the new scheme.
  void aChangeOfSchemeLooksAsAStartUnderIt_data() {
    QTest::addColumn<QPalette>("from");
    QTest::addColumn<QPalette>("to");
    QTest::newRow("light to dark") << light_ << DarkScheme(QColor(0xf9, 0xf9, 0xf9));
    QTest::newRow("dark to light") << DarkScheme(QColor(0xf9, 0xf9, 0xf9)) << light_;
  }

  void aChangeOfSchemeLooksAsAStartUnderIt() {
    QFETCH(QPalette, from);
    QFETCH(QPalette, to);
    QApplication::setPalette(to);
    QImage started;
    {
      Form1 form;
      ShowWithResults(form);
      started = form.grab().toImage();
    }
    QApplication::setPalette(from);
    Form1 form;
    ShowWithResults(form);
    QVERIFY(form.grab().toImage() != started);
    QApplication::setPalette(to);
    QTRY_COMPARE(form.grab().toImage(), started);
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
  // the top-left corner shows the page of the new scheme once they are
  // through: under a dark scheme its window background, else white.
  static void SetScheme(Form1& form, const QPalette& scheme) {
    QApplication::setPalette(scheme);
    const bool dark = scheme.color(QPalette::Text).lightness() > scheme.color(QPalette::Base).lightness();
    QTRY_COMPARE(form.grab().toImage().pixelColor(1, 1),
                 dark ? scheme.color(QPalette::Base) : QColor(Qt::white));
  }

  struct LogoContrast {
    double tileOnPage;     // the colour filling most of the logo, on the page
    double drawingOnTile;  // its colour that stands out most from that
  };

  static LogoContrast MeasureLogo(const QPalette& scheme) {
    QApplication::setPalette(scheme);
    Form1 form;
    ShowWithResults(form);
    const QImage shown = form.grab().toImage();
    const QWidget* logo = form.findChild<QWidget*>("Image1");
    const QColor page = shown.pixelColor(1, 1);
    QHash<QRgb, int> counts;
    const QRect rect = logo->geometry();
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
      for (int x = rect.left(); x <= rect.right(); ++x) ++counts[shown.pixel(x, y)];
    }
    // The logo's corners outside the tilted tile are page.
    counts.remove(page.rgb());
    const QRgb tile = std::ranges::max(counts.keys(), {}, [&](QRgb c) { return counts[c]; });
    const QRgb drawn = std::ranges::max(counts.keys(), {}, [&](QRgb c) { return Ratio(c, tile); });
    return {Ratio(tile, page.rgb()), Ratio(drawn, tile)};
  }

  static double Ratio(QRgb a, QRgb b) {
    return ContrastRatio({qRed(a), qGreen(a), qBlue(a)}, {qRed(b), qGreen(b), qBlue(b)});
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
