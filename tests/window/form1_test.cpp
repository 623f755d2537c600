/*
 * Drives the window with simulated keys, clicks and pastes, then checks what it shows: texts,
 * focus, geometry, fonts and the pixels of a grabbed image. The translation and the faces are set
 * up once, before the first window is built; after that each test works on a window opened for it
 * alone. Error and about messages go through `watchdog_`, whose `Take()` hands a test what was
 * shown, including what the result label read at that moment. Expected numerals are written with a
 * point and passed through `InLocale`, since the window uses the regional mark. The pixel checks
 * count dark ink on light ground, so they presume a light colour scheme.
 */
#include "window/form1.h"

#include <QApplication>
#include <QClipboard>
#include <QGlyphRun>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRawFont>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionTitleBar>
#include <QTextLayout>
#include <QtTest>

#include "tests/support/form_fixture.h"
#include "window/form_fonts.h"
#include "window/maker_details.h"
#include "window/qt_translation.h"

namespace quillomar {

// Installed faces of each style: Song (Ming) faces with their stroke-end
// serifs, Hei faces without.
const QHash<QString, QStringList> kFacesOfStyle{
    {"Song", {"AR PL UMing CN", "SimSun", "NSimSun"}},
    {"Hei", {"WenQuanYi Zen Hei", "SimHei"}},
};

// The first and last columns of a box's drawn text: its dark pixels inside
// the frame.
std::pair<int, int> InkColumns(QWidget* box) {
  const QImage drawn = box->grab().toImage();
  // The border would count as ink, so the scan starts one pixel further in than the frame the
  // style draws.
  const int frame = box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 1;
  // These starting values stand for no ink at all: an empty box gives its width as the first
  // column and -1 as the last.
  int first = drawn.width(), last = -1;
  for (int y = frame; y < drawn.height() - frame; ++y) {
    for (int x = frame; x < drawn.width() - frame; ++x) {
      if (qGray(drawn.pixel(x, y)) < 128) {
        first = std::min(first, x);
        last = std::max(last, x);
      }
    }
  }
  return {first, last};
}

// Qt Test runs the private slots in the order they are declared, and a slot ending in `_data`
// fills the table for the slot of the same name. The helpers stand under plain `private` so that
// they are not run as tests.
class Form1Test : public QObject, private FormFixture {
  Q_OBJECT

 private slots:
  // Runs once, ahead of the first `init()`. The Chinese button text checked further down depends
  // on the translation, and the fonts of the captions on the faces chosen here.
  void initTestCase() {
    InstallQtChineseTranslation(*QCoreApplication::instance());
    ChooseChineseFaces();
  }

  // Called before each test and before each row of a data table, so text typed in one row cannot
  // reach the next. If it fails, Qt Test skips the test it was meant for.
  void init() { QVERIFY(OpenForm()); }

  // Tests that provoke a message collect it with `Take()` before this runs; one left over fails
  // the test here.
  void cleanup() { QVERIFY2(CloseForm(), "the window showed a message no test expected"); }

  // The focus starts on the azimuth because the factor already has a usable value.
  void startsWithTheFactorOneAndNoResult() {
    QCOMPARE(Box("Text1")->text(), "1");
    for (const char* name : {"Text2", "Text3", "Text4"}) QCOMPARE(Box(name)->text(), "");
    QCOMPARE(Caption(form_.get(), "Label2"), "");
    QCOMPARE(Caption(form_.get(), "Label6"), "");
    QCOMPARE(QApplication::focusWidget(), Box("Text2"));
  }

  // As drawn: the factor in the middle of its box, an angle against the right
  // edge of its own.
  void boxesShowTheirNumbersWhereTheyBelong() {
    QTest::keyClicks(Box("Text2"), "120");
    QTest::keyClick(Box("Text2"), Qt::Key_Tab);  // no caret drawn beside the digits
    const auto [factorLeft, factorRight] = InkColumns(Box("Text1"));
    const int width = Box("Text1")->width();
    // Ink with equal margins has first and last columns that add up to the width less one. In a
    // box 41 pixels wide, ink from 17 to 23 gives 40, one off the width; the limit of 3 leaves
    // room for uneven side bearings of the digit.
    QVERIFY2(std::abs(factorLeft + factorRight - width) <= 3,
             qPrintable(QString("the factor's ink spans %1 to %2 of %3 pixels")
                            .arg(factorLeft).arg(factorRight).arg(width)));
    const auto [angleLeft, angleRight] = InkColumns(Box("Text2"));
    // Being near the right edge is not enough, as text filling the whole box would be too; the
    // left bound shows that the free space lies to the left.
    QVERIFY2(Box("Text2")->width() - angleRight <= 8 && angleLeft > Box("Text2")->width() / 3,
             qPrintable(QString("the azimuth's ink spans %1 to %2 of %3 pixels")
                            .arg(angleLeft).arg(angleRight).arg(Box("Text2")->width())));
  }

  // The walk starts at Text2, where the focus is when the window opens, and the backward list
  // continues from Text3, where the forward one ends. Text1 is in neither list, yet a click must
  // still reach it.
  void tabCyclesThroughTheAnglesOnly() {
    const QList<QLineEdit*> forwards{Box("Text3"), Box("Text4"), Box("Text2"), Box("Text3")};
    for (QLineEdit* next : forwards) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      QCOMPARE(QApplication::focusWidget(), next);
    }
    const QList<QLineEdit*> backwards{Box("Text2"), Box("Text4"), Box("Text3")};
    for (QLineEdit* next : backwards) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
      QCOMPARE(QApplication::focusWidget(), next);
    }
    QTest::mouseClick(Box("Text1"), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), Box("Text1"));
  }

  // The lengths count characters, the decimal mark included: three for the factor, six for the
  // azimuth and dip direction, four for the true dip. What goes beyond is cut off, not rounded, so
  // 12.3456789 becomes 12.345.
  void boxesHoldAtMostTheirLength_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("entered");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<bool>("pasted");
    QTest::newRow("factor, typed") << "Text1" << "0.125" << "0.1" << false;
    QTest::newRow("factor, pasted") << "Text1" << "0.125" << "0.1" << true;
    QTest::newRow("azimuth, typed") << "Text2" << "12.3456789" << "12.345" << false;
    QTest::newRow("dip direction, pasted") << "Text3" << "12.3456789" << "12.345" << true;
    QTest::newRow("true dip, typed") << "Text4" << "12.3456" << "12.3" << false;
    QTest::newRow("true dip, pasted") << "Text4" << "12.3456" << "12.3" << true;
  }

  void boxesHoldAtMostTheirLength() {
    QFETCH(QString, box);
    QFETCH(QString, entered);
    QFETCH(QString, kept);
    QFETCH(bool, pasted);
    QLineEdit* edit = Box(box.toLatin1().constData());
    edit->setFocus();
    // Selecting everything makes the entry replace what is there. Without it the factor's initial
    // 1 would stay in front, and typing 0.125 would leave "10." in its three places.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    if (pasted) {
      QGuiApplication::clipboard()->setText(entered);
      QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    } else {
      QTest::keyClicks(edit, entered);
    }
    QCOMPARE(edit->text(), kept);
  }

  // Boxes not named in a row keep their initial state: a factor of 1 and empty angles, which count
  // as 0. The expected dip is the arctangent of factor × tan(true dip) × cos(dip direction −
  // azimuth), shown without its sign; the sign decides between the two slashes.
  void everyKeystrokeRecalculates_data() {
    QTest::addColumn<QStringList>("before");  // box and text pairs typed first
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("keys");  // "\b" is Backspace
    // Results stand with a point here; the window shows the locale's mark.
    QTest::addColumn<QStringList>("messagesOver");  // what Label2 showed under each message
    QTest::addColumn<QString>("label2");
    QTest::addColumn<QString>("label6");
    QTest::addColumn<QString>("boxText");

    QTest::newRow("true dip 3") << QStringList{} << "Text4" << "3" << QStringList{} << "3" << "\\"
                                << "3";
    // After "9" the result shows; "90" is refused over it, and the box is
    // emptied, which leaves a true dip of 0.
    QTest::newRow("true dip 9 then 0") << QStringList{} << "Text4" << "90" << QStringList{"9"}
                                       << "0" << "-" << "";
    // A lone "-" reads as a factor of 0; "-2" is refused and the factor reset
    // to 1.
    QTest::newRow("factor - then -2") << QStringList{"Text2", "0", "Text4", "45"} << "Text1"
                                      << "\b-2" << QStringList{"0"} << "45" << "\\" << "1";
    // The result is 37.45 after "40", from cos 40° = 0.766. The third key makes 400, which is
    // refused over that result; the emptied box then counts as 0, and the full dip of 45 shows.
    QTest::newRow("dip direction 400") << QStringList{"Text2", "0", "Text4", "45"} << "Text3"
                                       << "400" << QStringList{"37.45"} << "45" << "\\" << "";
    // 360 is the upper end of the range and still accepted. It gives the same 40.89 as the azimuth
    // of 0 in the next row, from cos 30° = 0.866.
    QTest::newRow("azimuth 360") << QStringList{"Text3", "30", "Text4", "45"} << "Text2" << "360"
                                 << QStringList{} << "40.89" << "\\" << "360";
    QTest::newRow("azimuth 0") << QStringList{"Text3", "30", "Text4", "45"} << "Text2" << "0"
                               << QStringList{} << "40.89" << "\\" << "0";
    // The directions differ by 180°, so the cosine is -1: 1.5 × tan 35° = 1.050, whose arctangent
    // is 46.41, falling to the left.
    QTest::newRow("falls to the left") << QStringList{"Text1", "\b1.5", "Text2", "120", "Text3",
                                                      "300"}
                                       << "Text4" << "35" << QStringList{} << "46.41" << "/"
                                       << "35";
  }

  void everyKeystrokeRecalculates() {
    QFETCH(QStringList, before);
    QFETCH(QString, box);
    QFETCH(QString, keys);
    QFETCH(QStringList, messagesOver);
    QFETCH(QString, label2);
    QFETCH(QString, label6);
    QFETCH(QString, boxText);

    for (qsizetype i = 0; i + 1 < before.size(); i += 2) {
      QTest::keyClicks(Box(before[i].toLatin1().constData()), before[i + 1]);
    }
    // The preparation must bring no message, and taking the list here leaves the one taken below
    // to the keys under test.
    QCOMPARE(watchdog_->Take().size(), 0);

    QLineEdit* edit = Box(box.toLatin1().constData());
    QTest::keyClicks(edit, keys);

    const QList<ShownMessage> shown = watchdog_->Take();
    // Comparing the sizes first guards the indexing in the loop, as a failed QCOMPARE leaves the
    // function.
    QCOMPARE(shown.size(), messagesOver.size());
    for (qsizetype i = 0; i < shown.size(); ++i) {
      QCOMPARE(shown[i].title, "输入数据有误！");
      QCOMPARE(shown[i].text, "输入数据有误！");
      QCOMPARE(shown[i].icon, QMessageBox::Critical);
      // The caption was read while the message was up, so this pins the order of steps: the old
      // result stays until the message is answered, and only then is the box reset and the dip
      // worked out anew.
      QCOMPARE(shown[i].label2, InLocale(messagesOver[i]));
    }
    QCOMPARE(Caption(form_.get(), "Label2"), InLocale(label2));
    QCOMPARE(Caption(form_.get(), "Label6"), label6);
    QCOMPARE(edit->text(), boxText);
  }

  // The error message answers in Chinese, and a title bar as wide as the box
  // shows its whole title: one drawn by Qt's Fusion style, with the window's
  // icon and three buttons beside the title, draws as much of it as one with
  // room to spare.
  void theErrorMessageSpeaksChineseUnderItsWholeTitle() {
    QTest::keyClicks(Box("Text4"), "95");
    const QList<ShownMessage> shown = watchdog_->Take();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].okText, "确定");
    // A style shortens a title that lacks room, which narrows its ink. The second measurement, at
    // four times the width, gives the full extent to compare with.
    const int drawn = TitleInkWidth(shown[0].title, shown[0].width);
    const int whole = TitleInkWidth(shown[0].title, 4 * shown[0].width);
    qInfo("the box is %d px wide; its title bar draws %d px of the title's %d", shown[0].width,
          drawn, whole);
    // A title that leaves no ink measures as minus the bar's width, so a positive value shows that
    // the comparison below is about drawn text.
    QVERIFY(whole > 0);
    QCOMPARE(drawn, whole);
  }

  void doubleClickOnTheLogoShowsAbout() {
    QTest::keyClicks(Box("Text4"), "30");
    auto* logo = form_->findChild<QWidget*>("Image1");
    // A single click must do nothing, so it is checked before the double click.
    QTest::mouseClick(logo, Qt::LeftButton);
    QCOMPARE(watchdog_->Take().size(), 0);

    QTest::mouseDClick(logo, Qt::LeftButton);
    const QList<ShownMessage> shown = watchdog_->Take();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].title, "关于本程序！");
    QCOMPARE(shown[0].icon, QMessageBox::NoIcon);
    const QStringList lines = shown[0].text.split('\n');
    QCOMPARE(lines.size(), 4);
    QVERIFY(lines[0].startsWith("程序作者："));
    QVERIFY(lines[1].startsWith("作者地址："));
    QVERIFY(lines[2].startsWith("电子邮箱："));
    QVERIFY(lines[3].startsWith("完成日期："));
    QVERIFY(lines[3].endsWith("日"));
    // Splitting at line feeds would leave a carriage return at the end of a line, where it could
    // go unnoticed.
    for (const QString& line : lines) QVERIFY(!line.contains('\r'));

    // The message must leave the entry and its result as they were.
    QCOMPARE(Box("Text4")->text(), "30");
    QCOMPARE(Caption(form_.get(), "Label2"), "30");
  }

  void maximisingIsUndone() {
    form_->setWindowState(Qt::WindowMaximized);
    // The window state changes through events, so the check waits for the window to return to its
    // normal state before reading the size.
    QTRY_VERIFY(!form_->isMaximized());
    QCOMPARE(form_->size(), QSize(356, 356));
  }

  void enlargingUncoversTheBackgroundOnly() {
    QHash<QString, QRect> placed;
    for (const QWidget* child : form_->findChildren<QWidget*>()) {
      placed[child->objectName()] = child->geometry();
    }
    form_->resize(700, 900);
    QTRY_COMPARE(form_->size(), QSize(700, 900));
    for (const QWidget* child : form_->findChildren<QWidget*>()) {
      QCOMPARE(child->geometry(), placed[child->objectName()]);
    }

    // The positions below are those of the widget only while one logical pixel is one image pixel,
    // as `grab()` returns device pixels.
    const QImage image = form_->grab().toImage();
    const QRgb buttonFace = QApplication::palette().color(QPalette::Button).rgb();
    QCOMPARE(image.pixel(400, 500), qRgb(255, 255, 255));  // the white page
    QCOMPARE(image.pixel(650, 100), buttonFace);            // right of the page
    QCOMPARE(image.pixel(100, 870), buttonFace);            // below it
    // The page's small blue mark near its lower-left corner.
    bool blue = false;
    for (int y = 650; y < 720 && !blue; ++y) {
      for (int x = 20; x < 160 && !blue; ++x) {
        const QColor c = image.pixelColor(x, y);
        // White and grey have equal channels and differ by 0, so only a clearly blue pixel passes
        // both margins.
        blue = c.blue() - c.red() > 100 && c.blue() - c.green() > 60;
      }
    }
    QVERIFY2(blue, "the background's blue mark does not show");
  }

  void resultsUseTheRegionalDecimalMark() {
    // The default locale matters only while the second window is being built. It is put back
    // before any key is typed, so the comma expected at the end shows that the window keeps the
    // locale it was built under.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Form1 german;
    QLocale::setDefault(QLocale::system());
    QTest::keyClicks(german.findChild<QLineEdit*>("Text2"), "0");
    QTest::keyClicks(german.findChild<QLineEdit*>("Text3"), "60");
    QTest::keyClicks(german.findChild<QLineEdit*>("Text4"), "45");
    QCOMPARE(Caption(&german, "Label2"), "26,57");
  }

  // At 96 dpi a pixel is 1440 / 96 = 15 twips. Cutting off the fraction would put these labels at
  // 146 and 286.
  void twipsRoundToTheNearestPixel() {
    // 2200 twips are 146.67 pixels, 4300 twips 286.67; 1815 and 615 are whole.
    QCOMPARE(form_->findChild<QLabel*>("Label5(9)")->geometry(), QRect(112, 147, 121, 17));
    QCOMPARE(form_->findChild<QLabel*>("Label6")->geometry(), QRect(264, 287, 41, 25));
  }

  void resultFitsItsLabel() {
    for (const auto& [box, text] : {std::pair{"Text1", "\b1.5"}, std::pair{"Text2", "120"},
                                    std::pair{"Text3", "300"}, std::pair{"Text4", "35"}}) {
      QTest::keyClicks(Box(box), text);
    }
    auto* label2 = form_->findChild<QLabel*>("Label2");
    // Five characters, as in 46.41, are two digits, the mark and two decimals; this makes sure the
    // width is measured on a result of that length.
    QCOMPARE(label2->text().size(), 5);
    QVERIFY(label2->fontMetrics().horizontalAdvance(label2->text()) <= label2->width());
  }

  void contactLineFitsItsLabel() {
    const auto* contact = form_->findChild<QLabel*>("Label1(1)");
    const QFontMetrics metrics(contact->font());
    const QRect ink = metrics.boundingRect(contact->text());
    const int advance = metrics.horizontalAdvance(contact->text());
    qInfo("%s, %d px: advance %d, ink %d to %d, in %d px",
          qPrintable(QFontInfo(contact->font()).family()), contact->font().pixelSize(), advance,
          ink.left(), ink.right(), contact->width());
    // Aligned right, the advance ends at the label's right edge.
    const int start = contact->width() - advance;
    // Ink may reach left of where the text starts, or past its advance, so both ends are checked.
    // With an advance of 200 in a label of 205 the text starts at 5, and ink beginning at -2 would
    // lie at column 3.
    QVERIFY(start + std::min(0, ink.left()) >= 0);
    QVERIFY(start + ink.right() < contact->width());
  }

  void aFaceTooWideIsMadeSmallerToFit_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("smaller");
    // The widths derive from the text as measured in the installed face, so the rows hold whatever
    // face that is: if 200 pixels are needed, they offer 210 and 160.
    const int needed = QFontMetrics(FontOfEightPoint()).horizontalAdvance(ContactLine());
    QTest::newRow("room to spare") << needed + 10 << false;
    QTest::newRow("a fifth too narrow") << needed * 4 / 5 << true;
  }

  void aFaceTooWideIsMadeSmallerToFit() {
    QFETCH(int, width);
    QFETCH(bool, smaller);
    const QFont fitted = FitToWidth(FontOfEightPoint(), ContactLine(), width);
    QCOMPARE(fitted.pixelSize() < FontOfEightPoint().pixelSize(), smaller);
    const QFontMetrics metrics(fitted);
    QVERIFY(metrics.horizontalAdvance(ContactLine()) <= width);
    QVERIFY(metrics.boundingRect(ContactLine()).right() < width);
  }

  // A point is 1/72 inch, so at 96 dpi the pixels are points × 4/3: 12 pt gives 16, 14.25 pt gives
  // 19, 15.75 pt gives 21 and 18 pt gives 24.
  void captionFonts_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("style");  // of the face that draws the caption
    QTest::addColumn<int>("pixels");     // at 96 dpi
    QTest::addColumn<bool>("underlined");
    // Body: 12 pt.
    for (const char* name : {"Label5(8)", "Label5(9)", "Label5(3)", "Label5(0)", "Label5(1)",
                             "Label5(2)", "Label5(4)", "Label5(7)", "Label2", "Label5(16)",
                             "Text1", "Text2", "Text3", "Text4"}) {
      QTest::newRow(name) << name << "Song" << 16 << false;
    }
    // Headings: 14.25 pt; the symbol: 18 pt; the title: 15.75 pt.
    QTest::newRow("Label4(0)") << "Label4(0)" << "Song" << 19 << false;
    QTest::newRow("Label4(3)") << "Label4(3)" << "Song" << 19 << false;
    QTest::newRow("Label6") << "Label6" << "Song" << 24 << false;
    QTest::newRow("Label3") << "Label3" << "Hei" << 21 << true;
  }

  void captionFonts() {
    QFETCH(QString, control);
    QFETCH(QString, style);
    QFETCH(int, pixels);
    QFETCH(bool, underlined);
    // Every caption and box holds text: the headings and captions their own,
    // the boxes and results those of an example.
    QTest::keyClicks(Box("Text2"), "0");
    QTest::keyClicks(Box("Text3"), "60");
    QTest::keyClicks(Box("Text4"), "45");
    const QWidget* widget = form_->findChild<QWidget*>(control);
    const auto* label = qobject_cast<const QLabel*>(widget);
    const QString text = label ? label->text() : qobject_cast<const QLineEdit*>(widget)->text();

    // The family a font asks for may be replaced, and one caption may mix faces for Chinese
    // characters and digits. The test therefore looks at the faces that supply the glyphs, and
    // each of them must be of the expected style.
    const QStringList drawnIn = FacesDrawing(text, widget->font());
    QVERIFY2(!drawnIn.isEmpty(), "no face has the caption's glyphs");
    for (const QString& family : drawnIn) {
      QVERIFY2(kFacesOfStyle[style].contains(family, Qt::CaseInsensitive),
               qPrintable(text + " is drawn in " + family + ", not a " + style + " face"));
    }
    QCOMPARE(QFontInfo(widget->font()).pixelSize(), pixels);
    QCOMPARE(widget->font().underline(), underlined);
  }

  void rendersWhatTheEyeExpects() {
    // Label2 is empty until a dip is entered, and would have no red pixels to count.
    QTest::keyClicks(Box("Text4"), "45");
    const QImage image = form_->grab().toImage();
    const QPalette scheme = QApplication::palette();

    // Points clear of any caption and of the edit boxes' frames.
    auto pixelInside = [&](const char* name) {
      const QRect rect = form_->findChild<QWidget*>(name)->geometry();
      return image.pixel(rect.right() - 2, rect.bottom() - 2);
    };
    // The numbers stand in the middle or at the right of their boxes, so a point 6 pixels from the
    // left edge is past the frame and still ahead of the digits.
    auto pixelInsideBox = [&](const char* name) {
      const QRect rect = form_->findChild<QWidget*>(name)->geometry();
      return image.pixel(rect.left() + 6, rect.center().y());
    };
    QCOMPARE(pixelInsideBox("Text1"), scheme.color(QPalette::Midlight).rgb());
    QCOMPARE(pixelInsideBox("Text2"), scheme.color(QPalette::Base).rgb());
    QCOMPARE(pixelInside("Label5(8)"), scheme.color(QPalette::HighlightedText).rgb());
    QCOMPARE(pixelInside("Label5(1)"), scheme.color(QPalette::Button).rgb());
    QCOMPARE(pixelInside("Label1(1)"), scheme.color(QPalette::Button).rgb());
    // If the scheme gave both roles one colour, the comparisons above could not tell a right
    // background from a wrong one; the same goes for the two box colours.
    QVERIFY(scheme.color(QPalette::Button) != scheme.color(QPalette::HighlightedText));
    QVERIFY(scheme.color(QPalette::Midlight) != scheme.color(QPalette::Base));

    const QRect top = form_->findChild<QWidget*>("Line1(0)")->geometry();
    QCOMPARE(image.pixel(top.center()), scheme.color(QPalette::Text).rgb());

    // The apparent dip in red, the headings in navy.
    auto pixelsOfHue = [&](const char* name, auto isOfHue) {
      const QRect rect = form_->findChild<QWidget*>(name)->geometry();
      int count = 0;
      for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) count += isOfHue(image.pixelColor(x, y));
      }
      return count;
    };
    // Smoothed edges blend the text colour into the background, so the test counts strongly tinted
    // pixels instead of looking for one exact colour.
    const int red = pixelsOfHue("Label2", [](const QColor& c) {
      return c.red() - c.green() > 120 && c.red() - c.blue() > 120;
    });
    QVERIFY2(red > 10, qPrintable(QString("only %1 red pixels in the apparent dip").arg(red)));
    // The upper limit on blue tells navy from a bright blue, which would pass the other two
    // conditions.
    const int navy = pixelsOfHue("Label4(0)", [](const QColor& c) {
      return c.blue() - c.red() > 60 && c.blue() - c.green() > 60 && c.blue() < 200;
    });
    QVERIFY2(navy > 10, qPrintable(QString("only %1 navy pixels in the heading").arg(navy)));
  }

 private:
  // How wide the ink of `title` is in a title bar `width` pixels wide, as
  // Qt's Fusion style draws one in the caption font: the pixels that differ
  // from the same bar drawn without a title.
  static int TitleInkWidth(const QString& title, int width) {
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
    const auto draw = [&](const QString& text) {
      QStyleOptionTitleBar bar;
      bar.text = text;
      bar.titleBarFlags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
      // The icon and buttons must be drawn, since the room they take is what can cut the title
      // short.
      bar.subControls = QStyle::SC_All;
      bar.state = QStyle::State_Active | QStyle::State_Enabled;
      bar.titleBarState = Qt::WindowActive;
      bar.palette = fusion->standardPalette();
      bar.rect = QRect(0, 0, width, fusion->pixelMetric(QStyle::PM_TitleBarHeight, &bar));
      QImage image(bar.rect.size(), QImage::Format_ARGB32);
      // A new QImage holds arbitrary memory. Unless filled, pixels the style leaves alone could
      // differ between the two bars and count as ink.
      image.fill(Qt::white);
      QPainter painter(&image);
      painter.setFont(QApplication::font("QMdiSubWindowTitleBar"));
      fusion->drawComplexControl(QStyle::CC_TitleBar, &bar, &painter);
      return image;
    };
    const QImage withTitle = draw(title);
    const QImage without = draw(QString());
    int left = width, right = -1;
    for (int y = 0; y < withTitle.height(); ++y) {
      for (int x = 0; x < width; ++x) {
        if (withTitle.pixel(x, y) == without.pixel(x, y)) continue;
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
    // Both columns are inclusive, hence the 1. With no differing pixel the result is -1 - width +
    // 1, which is minus the width.
    return right - left + 1;
  }

  static QFont FontOfEightPoint() {
    QFont font(QApplication::font().family());
    // 8 pt at 96 dpi is 10.67 pixels, rounded to 11; a size in pixels does not depend on the
    // screen's resolution.
    font.setPixelSize(11);
    return font;
  }

  // The faces that draw `text` in `font`, run by run; empty when a glyph is
  // missing.
  static QStringList FacesDrawing(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    // The layout has no glyph runs until a line has been created between these two calls.
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList families;
    for (const QGlyphRun& run : layout.glyphRuns()) {
      // Glyph index 0 is the font's placeholder for a character it lacks, so one such glyph makes
      // the whole answer empty.
      if (run.glyphIndexes().contains(0)) return {};
      families << run.rawFont().familyName();
    }
    return families;
  }
};

}  // namespace quillomar

// Builds the QApplication the widgets need and runs the slots. The generated moc source is
// included after it because the Q_OBJECT class is defined in this source file; without that the
// program would not link.
QTEST_MAIN(quillomar::Form1Test)
#include "form1_test.moc"
