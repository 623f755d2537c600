#include <QLineEdit>
#include <QLocale>
#include <QtTest>

#include "tests/support/form_fixture.h"
#include "tests/support/text_entry.h"
#include "window/qt_translation.h"

namespace quillomar {

// Where the regional decimal mark is a comma, as under German and French
// settings, a comma entered into a box in any way is the decimal mark, and
// the box keeps it as entered; where the mark is a point, a comma ends the
// numeral. The boxes hold a factor of 1, an azimuth of 0 and a true dip of 45.
class DecimalMarkTest : public QObject, private FormFixture {
  Q_OBJECT

 private slots:
  void initTestCase() { InstallQtChineseTranslation(*QCoreApplication::instance()); }

  void init() {
    QVERIFY(OpenForm());
    Box("Text2")->setText("0");
    Box("Text4")->setText("45");
  }

  void cleanup() { QVERIFY2(CloseForm(), "the window showed a message no test expected"); }

  void aCommaIsTheDecimalMarkWhereTheRegionWritesOne_data() {
    QTest::addColumn<Entry>("entry");
    using enum Entry;
    QTest::newRow("typed") << Typed;
    QTest::newRow("from the input method") << InputMethod;
    QTest::newRow("pasted") << Pasted;
    QTest::newRow("pasted from the menu") << ContextMenu;
    QTest::newRow("pasted by a middle click") << MiddleClick;
    QTest::newRow("dropped") << Dropped;
  }

  void aCommaIsTheDecimalMarkWhereTheRegionWritesOne() {
    QFETCH(Entry, entry);
    if (!Offered(entry)) QSKIP("this platform has no selection to paste with a middle click");
    QLineEdit* dipDirection = Box("Text3");

    QVERIFY(Enter(dipDirection, entry, "60,5"));

    QCOMPARE(dipDirection->text(), "60,5");
    // A dip direction of 60.5 shows 26.22, one of 60 shows 26.57.
    const bool commaMark = QLocale().decimalPoint() == ",";
    QCOMPARE(Caption(form_.get(), "Label2"), InLocale(commaMark ? "26.22" : "26.57"));
    // A point is read as the decimal mark under every setting.
    dipDirection->setText("60.5");
    QCOMPARE(Caption(form_.get(), "Label2"), InLocale("26.22"));
  }
};

}  // namespace quillomar

QTEST_MAIN(quillomar::DecimalMarkTest)
#include "decimal_mark_test.moc"
